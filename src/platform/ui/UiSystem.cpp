/*
 * Orders the active elements for drawing and walks the same order backwards to find what the
 * pointer is over, so the element drawn last gets the press first. Raised subtrees are set aside
 * during the walk and appended by layer afterwards. The pointer phase compares each new hit with
 * the remembered hovered and pressed objects to send enter, exit and down events and to decide on
 * clicks.
 */
#include "platform/ui/UiSystem.h"

#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace sb {
namespace {

using Deferred = std::vector<std::pair<RectTransform*, int>>;

// Appends the subtree of `r` on `layer`; children raised above it wait in `raised`.
void Collect(RectTransform& r, int layer, std::vector<RectTransform*>& out, Deferred& raised) {
    out.push_back(&r);
    for (Transform* child : r.transform().Children()) {
        GameObject& o = child->gameObject();
        if (!o.activeInHierarchy()) continue;
        auto* cr = o.GetComponent<RectTransform>();
        if (!cr) continue;
        // A child on a lower or equal layer stays with its parent: layer 1 inside a subtree on
        // layer 3 is drawn on 3. Only a higher layer takes it out of the subtree.
        if (cr->layer > layer) raised.emplace_back(cr, cr->layer);
        else Collect(*cr, layer, out, raised);
    }
}

bool TakesPresses(GameObject& o) {
    if (auto* b = o.GetComponent<Button>(); b && b->isActiveAndEnabled()) return true;
    auto* img = o.GetComponent<Image>();
    return img && img->isActiveAndEnabled() && img->raycastTarget;
}

// Climbs from the hit element to the nearest button, so a press on an image inside a button counts
// for that button.
Button* ButtonOf(GameObject* o) {
    for (Transform* t = o ? &o->transform() : nullptr; t; t = t->Parent())
        if (auto* b = t->gameObject().GetComponent<Button>()) return b;
    return nullptr;
}

template <typename Fn>
void Notify(GameObject* o, Fn&& fn) {
    if (!o) return;
    Ref<GameObject> alive(o);
    // A handler may destroy the object or change its components, so `alive` is tested before `o`
    // is touched again and the size is read anew on each pass.
    for (size_t i = 0; alive && i < o->Components().size(); ++i) fn(*o->Components()[i]);
}

}  // namespace

UiSystem& UiSystem::Get() {
    static UiSystem* system = [] {
        auto* s = new UiSystem();
        Engine::Get().AddSystem(s);
        return s;
    }();
    return *system;
}

// The remembered objects belong to the scene being reset, so hover and press start empty
// afterwards.
void UiSystem::EngineReset() {
    hovered_ = nullptr;
    pressed_ = nullptr;
    overUi_ = false;
}

void UiSystem::CollectInDrawOrder(std::vector<RectTransform*>& out) const {
    out.clear();
    deferred_.clear();
    FindObjectsOfType(roots_);
    for (RectTransform* r : roots_) {
        Transform* parent = r->transform().Parent();
        // An element whose parent has no RectTransform counts as a root, since Collect does not
        // descend through such a parent.
        if (parent && parent->gameObject().GetComponent<RectTransform>()) continue;  // reached from its root
        if (r->layer > 0) deferred_.emplace_back(r, r->layer);
        else Collect(*r, 0, out, deferred_);
    }
    // Raised subtrees follow, lowest layer first, in the order they were met;
    // a few per screen, so picking the lowest each time costs nothing.
    while (!deferred_.empty()) {
        auto lowest = deferred_.begin();
        // The strict comparison keeps the first met among equal layers, which preserves their
        // order.
        for (auto it = deferred_.begin(); it != deferred_.end(); ++it)
            if (it->second < lowest->second) lowest = it;
        // Copied before the erase, which invalidates the iterator. Collect may then append further
        // subtrees, but only on layers above this one, so the order never steps back.
        const auto [subtree, layer] = *lowest;
        deferred_.erase(lowest);
        Collect(*subtree, layer, out, deferred_);
    }
}

GameObject* UiSystem::HitTest(glm::vec2 p) const {
    CollectInDrawOrder(scratch_);
    for (auto it = scratch_.rbegin(); it != scratch_.rend(); ++it) {
        GameObject& o = (*it)->gameObject();
        if (TakesPresses(o) && (*it)->Rect().Contains(p)) return &o;
    }
    return nullptr;
}

void UiSystem::PointerPhase() {
    const glm::vec2 p = Input::MousePosition();
    const bool moved = Input::MouseDelta() != glm::vec2(0);
    const bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
    // While the pointer rests and no button changes, hover and overUi_ keep their last values.
    if (!moved && !down && !up) return;
    GameObject* hit = HitTest(p);
    overUi_ = hit != nullptr;
    PointerEventData event{p, 0};
    if (hit != hovered_.Get()) {
        Notify(hovered_.Get(), [&](Behaviour& b) { b.OnPointerExit(event); });
        // The hovered object is fetched again because an exit handler may have destroyed it.
        if (Button* b = ButtonOf(hovered_.Get())) b->hovered = false;
        hovered_ = hit;
        Notify(hit, [&](Behaviour& b) { b.OnPointerEnter(event); });
        if (Button* b = ButtonOf(hit)) b->hovered = true;
    }
    if (down) {
        pressed_ = hit;
        if (Button* b = ButtonOf(hit)) b->pressed = true;
        Notify(hit, [&](Behaviour& b) { b.OnPointerDown(event); });
    }
    if (up) {
        Button* pressedButton = ButtonOf(pressed_.Get());
        if (pressedButton) pressedButton->pressed = false;
        // Press and release are compared by button, not by element, so pressing a button's icon
        // and releasing on its background still clicks. Releasing elsewhere only clears the
        // pressed state.
        if (pressedButton && pressedButton == ButtonOf(hit)) pressedButton->Click();
        pressed_ = nullptr;
    }
}

}  // namespace sb
