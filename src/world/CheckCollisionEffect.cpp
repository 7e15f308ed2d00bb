/*
 * Logs the other object's name when a contact begins, skipping contacts that carry none; the bound
 * checkEffect operation has an empty body.
 */
#include "world/CheckCollisionEffect.h"

#include "platform/services/DebugLog.h"

namespace sb {

void CheckCollisionEffect::Bind(TypeBuilder<CheckCollisionEffect>& t) {
    t.SB_FIELD(DestructionEffect).SB_OP(checkEffect);
}

SB_REGISTER(CheckCollisionEffect)

void CheckCollisionEffect::OnCollisionEnter(const Collision& collision) {
    if (collision.gameObject) Debug::Log("Collided collider" + collision.gameObject->name());
}

}  // namespace sb
