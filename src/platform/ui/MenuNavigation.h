// Driving a screen without a mouse: on the topmost active navigator (highest
// layer, the latest built among equals) the arrow keys move a visible focus
// between the buttons it holds that can be pressed now, Enter presses the
// focused one and Escape presses its back button (a gamepad's d-pad, A and B
// arrive as the same keys, A and B under their own names).  A screen whose arrows
// walk the creature (the level's HUD) carries none; its modal screens do.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/engine/Binding.h"

namespace sb {

class Button;

class MenuNavigation : public Behaviour {
    SB_TYPE(MenuNavigation, Behaviour)
public:
    Ref<Button> back;  // pressed by Escape; none: Escape is left to the screen

    void Update() override;
    void OnDisable() override;
    Button* Focused() const { return focused_.Get(); }

    static void Bind(TypeBuilder<MenuNavigation>& t);

private:
    bool IsTopmost() const;
    void CollectPressable();
    void MoveFocus(glm::vec2 direction);
    void SetFocus(Button* button);

    Ref<Button> focused_;
    std::vector<Button*> pressable_;  // scratch, kept for its capacity
    mutable std::vector<MenuNavigation*> navigators_;
    std::vector<Button*> buttons_;
};

}  // namespace sb
