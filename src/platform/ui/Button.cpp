/*
 * Binds button presses to named operations on other components and runs them on a click. Scene
 * data goes through SetClicks, which resolves each target object to a component and adds it with
 * OnClick; GetClicks writes the list back in the same shape. Click looks each operation up again
 * by name and argument count, so a binding holds a name rather than a pointer to the operation.
 */
#include "platform/ui/Button.h"

#include "platform/engine/ValueConvert.h"
#include "platform/services/DebugLog.h"

namespace sb {
namespace {

// "onClick": [[TARGET, "Operation", ARGS...], ...]: each press calls the operation on the
// first component of the target object that has it.
bool SetClicks(Button& button, const Value& v) {
    const Value::List* list = v.AsList();
    if (!list) return false;
    // Gathered apart from the button, so a bad entry returns false and leaves the existing
    // bindings untouched.
    std::vector<ButtonBinding> bindings;
    for (const Value& item : *list) {
        const Value::List* call = item.AsList();
        GameObject* target = call && call->size() >= 2 ? FindObjectForValue((*call)[0]) : nullptr;
        if (!target || !(*call)[1].Is<std::string>()) return false;
        Behaviour* component = nullptr;
        for (const auto& c : target->Components())
            if (!component && c->Type().FindOperation((*call)[1].AsString())) component = c.get();
        if (!component) return false;
        bindings.push_back({Ref<Behaviour>(component), (*call)[1].AsString(), {call->begin() + 2, call->end()}});
    }
    button.onClick.clear();
    for (ButtonBinding& b : bindings) button.OnClick(*b.target.Get(), std::move(b.operation), std::move(b.args));
    return true;
}

Value GetClicks(const Button& button) {
    Value::List out;
    for (const ButtonBinding& b : button.onClick) {
        // The component is written as its game object, so reading the list back picks the first
        // component there that has the operation.
        Value::List call{Value(b.target.Get() ? &b.target.Get()->gameObject() : nullptr), Value(b.operation)};
        call.insert(call.end(), b.args.begin(), b.args.end());
        out.emplace_back(std::move(call));
    }
    return Value(std::move(out));
}

}  // namespace

void Button::Bind(TypeBuilder<Button>& t) {
    t.SB_FIELD(interactable).SB_FIELD(focused).SB_OP(Click).Property("onClick", GetClicks, SetClicks);
}

SB_REGISTER(Button)

Button& Button::OnClick(Behaviour& target, std::string operation, std::vector<Value> args) {
    // An unknown operation is only logged; the binding is still added.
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
        // Resolved per binding, as an earlier handler may have destroyed this target.
        Behaviour* target = b.target.Get();
        if (!target) continue;
        if (const OperationInfo* op = target->Type().FindOperation(b.operation, static_cast<int>(b.args.size())))
            op->call(*target, b.args);
    }
}

}  // namespace sb
