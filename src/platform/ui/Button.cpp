#include "platform/ui/Button.h"

#include "platform/services/DebugLog.h"

namespace sb {

void Button::Bind(TypeBuilder<Button>& t) {
    t.SB_FIELD(interactable).SB_FIELD(focused).SB_OP(Click);
}

SB_REGISTER(Button)

Button& Button::OnClick(Behaviour& target, std::string operation, std::vector<Value> args) {
    if (!target.Type().FindOperation(operation))
        Debug::Log("Button " + name() + " is bound to an unknown operation " + target.Type().name + "." + operation);
    onClick.push_back(ButtonBinding{Ref<Behaviour>(&target), std::move(operation), std::move(args)});
    return *this;
}

void Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    // A handler may load a scene or destroy this button; work from a copy.
    std::vector<ButtonBinding> bindings = onClick;
    for (const ButtonBinding& b : bindings) {
        Behaviour* target = b.target.Get();
        if (!target) continue;
        if (const OperationInfo* op = target->Type().FindOperation(b.operation)) op->call(*target, b.args);
    }
}

}  // namespace sb
