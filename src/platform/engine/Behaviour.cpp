/*
 * Passes a component's requests on to the engine, which owns the passes, the delayed calls and the
 * timed sequences. The setters change their flag first and notify the engine second, because the
 * engine reads the flag back to decide what to do. Questions about name, tag and transform go to
 * the owning object, so they need owner_, which is still null during construction.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/Binding.h"
#include "platform/engine/Engine.h"

namespace sb {

const TypeInfo& Behaviour::StaticType() {
    static TypeInfo info = [] {
        // No base is set, which ends the engine's walks up the type chain.
        TypeInfo t;
        t.name = "Behaviour";
        return t;
    }();
    return info;
}

Behaviour::Behaviour() : life_(LifeBlock::Create()) {}

Behaviour::~Behaviour() { life_->Kill(); }

Transform& Behaviour::transform() const { return owner_->transform(); }
const std::string& Behaviour::name() const { return owner_->name(); }
const std::string& Behaviour::tag() const { return owner_->tag(); }
bool Behaviour::CompareTag(std::string_view t) const { return owner_->CompareTag(t); }

void Behaviour::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    Engine::Get().OnEnabledChanged(*this);
}

void Behaviour::SetUpdating(bool on) {
    // The flag is stored inverted: held false with `on` true is already the wanted state.
    if (updateHeld_ != on) return;
    updateHeld_ = !on;
    Engine::Get().OnPassesChanged(*this);
}

void Behaviour::SetFixedUpdating(bool on) {
    if (fixedUpdateHeld_ != on) return;
    fixedUpdateHeld_ = !on;
    Engine::Get().OnPassesChanged(*this);
}

void Behaviour::Invoke(std::string_view operation, float delay) {
    Engine::Get().scheduler().Invoke(*this, operation, delay);
}

void Behaviour::InvokeRepeating(std::string_view operation, float delay, float period) {
    // A negative period counts as 0.
    Engine::Get().scheduler().Invoke(*this, operation, delay, std::max(0.0f, period));
}

void Behaviour::CancelInvoke() { Engine::Get().scheduler().Cancel(*this); }
void Behaviour::CancelInvoke(std::string_view operation) {
    if (!operation.empty()) Engine::Get().scheduler().Cancel(*this, operation);
}
bool Behaviour::IsInvoking(std::string_view operation) const {
    return Engine::Get().scheduler().IsInvoking(*this, operation);
}

void Behaviour::StartCoroutine(Task task) { Engine::Get().tasks().Start(*this, std::move(task)); }
void Behaviour::StopAllCoroutines() { Engine::Get().tasks().StopAll(*this); }

}  // namespace sb
