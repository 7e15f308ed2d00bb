/*
 * Lets drawing and screen components be read and written as plain values, by adding named
 * properties to their bindings and names to their enums. Each property setter checks the whole
 * value before it touches the component, and returns false if the shape is wrong. The matching
 * getters give back the same layout the setters take. `RegisterContentBindings` is the single way
 * in and does the work once.
 */
#include "scenes/ContentBindings.h"

#include <glm/vec2.hpp>

#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace sb {
namespace {

// A list of numbers, written [x, y] or [x, y, z, ...], as floats; false for anything else.
bool Numbers(const Value& v, size_t count, float* out) {
    const Value::List* list = v.AsList();
    if (!list || list->size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        // Booleans are refused explicitly, so [true, 0] is not taken for a pair of numbers. On
        // failure `out` may be partly filled, and callers must not use it.
        if (!(*list)[i].IsNumber() || (*list)[i].Is<bool>()) return false;
        out[i] = (*list)[i].AsFloat();
    }
    return true;
}

Value List(std::initializer_list<float> numbers) {
    Value::List out;
    for (float n : numbers) out.emplace_back(n);
    return Value(std::move(out));
}

// "place": [anchorX, anchorY, x, y, width, height], as screens are laid out: the anchor is
// also the pivot, the offset and size are layout units of the 1280x720 reference screen.
bool Place(RectTransform& rect, const Value& v) {
    float n[6];
    if (!Numbers(v, 6, n)) return false;
    rect.Place({n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]});
    return true;
}

// Changes the pivot alone; anchors, offset and size stay as they were.
bool Pivot(RectTransform& rect, const Value& v) {
    float n[2];
    if (!Numbers(v, 2, n)) return false;
    rect.pivot = {n[0], n[1]};
    return true;
}

// Looks only at the anchors, compared exactly, so a rect with margins inside its parent still
// counts as stretched.
bool Stretched(const RectTransform& rect) { return rect.anchorMin == glm::vec2(0) && rect.anchorMax == glm::vec2(1); }

// "stretch": true fills the parent.
bool Stretch(RectTransform& rect, const Value& v) {
    // False is accepted but does not undo an earlier stretch. Writing back the false that the
    // getter gives for an ordinary rect thus leaves its layout alone.
    if (!v.Is<bool>()) return false;
    if (v.AsBool()) rect.Stretch();
    return true;
}

// "onClick": [[TARGET, "Operation", ARGS...], ...]: each press calls the operation on the
// first component of the target object that has it.
bool Clicks(Button& button, const Value& v) {
    // Every entry is resolved into `bindings` before the button is touched, so one bad entry
    // leaves the old clicks in place. An empty list is valid and removes them all.
    const Value::List* list = v.AsList();
    if (!list) return false;
    std::vector<ButtonBinding> bindings;
    for (const Value& item : *list) {
        const Value::List* call = item.AsList();
        // The size check also covers the reading of element 1 below: a short or non-list entry
        // leaves `target` null and returns first.
        GameObject* target = call && call->size() >= 2 ? FindObjectForValue((*call)[0]) : nullptr;
        if (!target || !(*call)[1].Is<std::string>()) return false;
        Behaviour* component = nullptr;
        for (const auto& c : target->Components())
            if (!component && c->Type().FindOperation((*call)[1].AsString())) component = c.get();
        if (!component) return false;
        // Whatever follows the first two elements becomes the arguments: [TARGET, "Open", 2]
        // passes just 2, and a two-element entry passes none.
        bindings.push_back({Ref<Behaviour>(component), (*call)[1].AsString(), {call->begin() + 2, call->end()}});
    }
    button.onClick.clear();
    for (ButtonBinding& b : bindings) button.OnClick(*b.target.Get(), std::move(b.operation), std::move(b.args));
    return true;
}

// Writes the component's game object rather than the component, so `Clicks` searches by operation
// name again when the list is read back. A target that no longer exists is written as a null
// object.
Value ClickList(const Button& button) {
    Value::List out;
    for (const ButtonBinding& b : button.onClick) {
        Value::List call{Value(b.target.Get() ? &b.target.Get()->gameObject() : nullptr), Value(b.operation)};
        call.insert(call.end(), b.args.begin(), b.args.end());
        out.emplace_back(std::move(call));
    }
    return Value(std::move(out));
}

void BindDrawing() {
    ExtendBinding<MeshRenderer>().Field("color", &MeshRenderer::color).Field("offset", &MeshRenderer::offset);
    ExtendBinding<FigureRenderer>().Field("tint", &FigureRenderer::tint);
    // The numbers are written out by hand, here and in the tables below, so they must be kept in
    // step with the enum declarations when a value is added or moved.
    EnumNames::Add<MeshShape>("MeshShape", {{"Box", 0}, {"Sphere", 1}, {"Capsule", 2}, {"Cylinder", 3}, {"Plane", 4}});
    EnumNames::Add<MeshSurface>("MeshSurface", {{"Matte", 0}, {"Figure", 1}, {"Fur", 2}, {"Facade", 3},
                                                {"Ground", 4}, {"Translucent", 5}});
    EnumNames::Add<FigureShape>("FigureShape", {{"Gorilla", 0}, {"Human", 1}, {"Dino", 2}});
    EnumNames::Add<ParticleEffect>("ParticleEffect", {{"Sparks", 0}, {"Debris", 1}, {"Blast", 2},
                                                      {"GroundImpact", 3}, {"ShockWave", 4}});
}

void BindScreens() {
    ExtendBinding<RectTransform>()
        .Property(
            "place",
            [](RectTransform& r) {
                // Only the lower anchor is reported, so a stretched rect shows 0, 0 here;
                // "stretch" is what tells it apart from one placed at that corner.
                return List({r.anchorMin.x, r.anchorMin.y, r.anchoredPosition.x, r.anchoredPosition.y, r.sizeDelta.x,
                             r.sizeDelta.y});
            },
            Place)
        .Property("pivot", [](RectTransform& r) { return List({r.pivot.x, r.pivot.y}); }, Pivot)
        .Property("stretch", [](RectTransform& r) { return Value(Stretched(r)); }, Stretch)
        .Field("layer", &RectTransform::layer);
    ExtendBinding<Text>().Field("color", &Text::color).Field("alignment", &Text::alignment);
    EnumNames::Add<TextAlign>("TextAlign", {{"Left", 0}, {"Centre", 1}, {"Right", 2}});
    ExtendBinding<Button>().Property("onClick", ClickList, Clicks);
}

}  // namespace

void RegisterContentBindings() {
    // A function-local static is initialised on the first call only, so calling this again does
    // not add the bindings twice.
    static const bool bound = [] {
        BindDrawing();
        BindScreens();
        return true;
    }();
    (void)bound;
}

}  // namespace sb
