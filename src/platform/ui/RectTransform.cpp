/*
 * Computes an element's window rect from its anchors, pivot, position and size, and converts the
 * layout properties of content files to and from those fields. Nothing is cached: each call to
 * Rect walks up through the parents' rects, so a changed parent or window size shows at once.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/Input.h"
#include "platform/ui/CanvasScale.h"
#include "platform/ui/UiSystem.h"

namespace sb {

namespace {

// A list of exactly `count` numbers, as floats; false for anything else.
bool Numbers(const Value& v, size_t count, float* out) {
    const Value::List* list = v.AsList();
    if (!list || list->size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        // Booleans are refused explicitly, so [true, false] is not taken as a pair of numbers. A
        // list that fails midway leaves `out` partly written, so callers use it only after true.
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

bool SetPlace(RectTransform& rect, const Value& v) {
    float n[6];
    if (!Numbers(v, 6, n)) return false;
    rect.Place({n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]});
    return true;
}

Value GetPlace(RectTransform& r) {
    return List({r.anchorMin.x, r.anchorMin.y, r.anchoredPosition.x, r.anchoredPosition.y, r.sizeDelta.x, r.sizeDelta.y});
}

bool SetPivot(RectTransform& rect, const Value& v) {
    float n[2];
    if (!Numbers(v, 2, n)) return false;
    rect.pivot = {n[0], n[1]};
    return true;
}

Value GetPivot(RectTransform& r) { return List({r.pivot.x, r.pivot.y}); }

bool SetStretch(RectTransform& rect, const Value& v) {
    if (!v.Is<bool>()) return false;
    // False is accepted but changes nothing, since there is no earlier layout to go back to.
    if (v.AsBool()) rect.Stretch();
    return true;
}

Value GetStretch(RectTransform& r) { return Value(r.anchorMin == glm::vec2(0) && r.anchorMax == glm::vec2(1)); }

}  // namespace

void RectTransform::Bind(TypeBuilder<RectTransform>& t) {
    t.Property("place", GetPlace, SetPlace)
        .Property("pivot", GetPivot, SetPivot)
        .Property("stretch", GetStretch, SetStretch)
        .SB_FIELD(layer);
}

SB_REGISTER(RectTransform)

void RectTransform::Awake() { UiSystem::Get(); }  // pointer routing starts with the first element

// Only the direct parent is asked for a rect; if it has no RectTransform, the whole screen is
// used. At scale 1 on a 1280x720 screen, anchor and pivot (1, 0), position (-10, 10) and size
// (100, 30) put the pivot at (1270, 10), and the rect runs from (1170, 10) to (1270, 40).
ScreenRect RectTransform::Rect() const {
    ScreenRect parent{{0, 0}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
    if (Transform* p = transform().Parent())
        if (auto* parentRect = p->gameObject().GetComponent<RectTransform>()) parent = parentRect->Rect();
    const glm::vec2 span = parent.Size();
    const glm::vec2 lo = parent.min + anchorMin * span;
    const glm::vec2 hi = parent.min + anchorMax * span;
    const float scale = CanvasScale::Factor();
    // The anchors' span is already in window pixels, so only sizeDelta and the position are
    // scaled; scaling the span too would apply the factor twice.
    const glm::vec2 size = (hi - lo) + sizeDelta * scale;
    const glm::vec2 anchorPoint = lo + (hi - lo) * pivot;
    const glm::vec2 pivotAt = anchorPoint + anchoredPosition * scale;
    ScreenRect r;
    r.min = pivotAt - size * pivot;
    r.max = r.min + size;
    return r;
}

RectTransform& RectTransform::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    anchorMin = anchorMax = anchor;
    // This overwrites any earlier pivot, so a pivot that differs from the anchor has to be set
    // after placing.
    pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    return *this;
}

RectTransform& RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
    return *this;
}

}  // namespace sb
