/*
 * Turns key presses into focus moves and clicks on the buttons below one navigator. Each update
 * reads the keys first, then checks that no other active navigator ranks above this one, and only
 * then rebuilds the list of pressable buttons. The focus is checked against that fresh list before
 * it is used, so a button that was covered or disabled since the last key is not clicked by Enter.
 */
#include "platform/ui/MenuNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace sb {
namespace {

// The button must have a RectTransform, as the result of GetComponent is used unchecked;
// CollectPressable tests for it before calling HitsButton.
glm::vec2 Centre(const Button& b) {
    const ScreenRect r = b.GetComponent<RectTransform>()->Rect();
    return (r.min + r.max) * 0.5f;
}

// The layer an element draws on: its own, or the nearest raised ancestor's.
int LayerOf(const GameObject& o) {
    for (const Transform* t = &o.transform(); t; t = t->Parent())
        if (auto* r = t->gameObject().GetComponent<RectTransform>(); r && r->layer > 0) return r->layer;
    return 0;
}

// A button counts as reachable when a pointer press at its centre would land on it or on one of
// its descendants, hence the climb from the hit element through its parents. A dialog that covers
// the centre and takes presses makes this false.
bool HitsButton(const Button& b) {
    for (GameObject* hit = UiSystem::Get().HitTest(Centre(b)); hit;) {
        if (hit == &b.gameObject()) return true;
        Transform* parent = hit->transform().Parent();
        hit = parent ? &parent->gameObject() : nullptr;
    }
    return false;
}

bool IsUnder(const GameObject& o, const GameObject& root) {
    for (const Transform* t = &o.transform(); t; t = t->Parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

}  // namespace

void MenuNavigation::Bind(TypeBuilder<MenuNavigation>& t) { t.SB_FIELD(back); }

SB_REGISTER(MenuNavigation)

bool MenuNavigation::IsTopmost() const {
    FindObjectsOfType(navigators_);
    const int mine = LayerOf(gameObject());
    for (MenuNavigation* other : navigators_) {
        if (other == this || !other->isActiveAndEnabled()) continue;
        const int theirs = LayerOf(other->gameObject());
        // Equal layers are decided by the higher object id, so two active navigators on one layer
        // never both answer the same key.
        if (theirs > mine || (theirs == mine && other->gameObject().id() > gameObject().id())) return false;
    }
    return true;
}

void MenuNavigation::CollectPressable() {
    pressable_.clear();
    FindObjectsOfType(buttons_);
    for (Button* b : buttons_)
        if (b->isActiveAndEnabled() && b->interactable && IsUnder(b->gameObject(), gameObject()) &&
            b->GetComponent<RectTransform>() && HitsButton(*b))
            pressable_.push_back(b);
}

void MenuNavigation::Update() {
    const bool up = Input::GetKeyDown("Up"), down = Input::GetKeyDown("Down");
    const bool left = Input::GetKeyDown("Left"), right = Input::GetKeyDown("Right");
    const bool enter = Input::GetKeyDown("Return") || Input::GetKeyDown("Keypad Enter") || Input::GetKeyDown("Gamepad A");
    const bool escape = Input::GetKeyDown("Escape") || Input::GetKeyDown("Gamepad B");
    // The key test comes first, so frames without a key press skip the search through all
    // navigators.
    if (!(up || down || left || right || enter || escape) || !IsTopmost()) return;
    if (escape) {
        if (Button* b = back.Get()) b->Click();
        return;
    }
    CollectPressable();
    Button* focused = focused_.Get();
    // The old focus is only compared by address with the new list here; it is dropped when it can
    // no longer be pressed.
    const bool stillThere = focused && std::find(pressable_.begin(), pressable_.end(), focused) != pressable_.end();
    if (!stillThere) focused = nullptr;
    if (enter) {
        if (focused) focused->Click();
        return;
    }
    // With no usable focus the first arrow press only places it on the first button found,
    // whatever the direction; the next one moves it.
    if (!focused) {
        SetFocus(pressable_.empty() ? nullptr : pressable_.front());
        return;
    }
    // Right wins over left and down over up when both arrive in one frame; y is positive
    // downwards, as in screen rects.
    MoveFocus({right ? 1.0f : left ? -1.0f : 0.0f, down ? 1.0f : up ? -1.0f : 0.0f});
}

// The nearest button in the arrow's direction, favouring those in line with the focus.
void MenuNavigation::MoveFocus(glm::vec2 direction) {
    const glm::vec2 from = Centre(*focused_.Get());
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* b : pressable_) {
        const glm::vec2 d = Centre(*b) - from;
        const float along = d.x * direction.x + d.y * direction.y;
        if (b == focused_.Get() || along <= 1.0f) continue;
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        // Sideways distance counts double. For the right arrow, a button at offset (100, 0) scores
        // 100 and one at (60, 30) scores 60 + 2 * 30 = 120, so the first is chosen although the
        // second is closer.
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    if (best) SetFocus(best);
}

// The old button's flag is cleared before the new one's is set, so giving the focus to the same
// button again leaves it focused.
void MenuNavigation::SetFocus(Button* button) {
    if (Button* old = focused_.Get()) old->focused = false;
    focused_ = button;
    if (button) button->focused = true;
}

void MenuNavigation::OnDisable() { SetFocus(nullptr); }

}  // namespace sb
