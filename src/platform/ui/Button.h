// A pressable screen element: a press and release over it calls its bound
// operations, by name, on their target components (as the scene binds them).
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Binding.h"

namespace sb {

struct ButtonBinding {
    Ref<Behaviour> target;
    std::string operation;
    std::vector<Value> args;
};

class Button : public Behaviour {
    SB_TYPE(Button, Behaviour)
public:
    bool interactable = true;
    std::vector<ButtonBinding> onClick;

    Button& OnClick(Behaviour& target, std::string operation, std::vector<Value> args = {});
    void Click();  // what a press and release does; ignored while not interactable

    bool hovered = false;  // for drawing
    bool pressed = false;
    bool focused = false;  // keyboard or gamepad focus (MenuNavigation)

    static void Bind(TypeBuilder<Button>& t);
};

}  // namespace sb
