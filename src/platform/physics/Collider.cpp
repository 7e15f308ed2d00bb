/*
 * Ties collider components to the physics world. The enable, disable and destroy hooks add them to
 * or remove them from PhysicsSystem, and attachedRigidbody goes from the collider's handle to its
 * body and back to the component.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace sb {

void Collider::Bind(TypeBuilder<Collider>& t) {
    t.SB_FIELD(isTrigger).SB_FIELD(center);
}
void BoxCollider::Bind(TypeBuilder<BoxCollider>& t) { t.SB_FIELD(size); }
void SphereCollider::Bind(TypeBuilder<SphereCollider>& t) { t.SB_FIELD(radius); }
void CapsuleCollider::Bind(TypeBuilder<CapsuleCollider>& t) {
    t.SB_FIELD(radius).SB_FIELD(height);
}

SB_REGISTER(Collider)
SB_REGISTER(BoxCollider)
SB_REGISTER(SphereCollider)
SB_REGISTER(CapsuleCollider)
SB_REGISTER(GroundCollider)

Rigidbody* Collider::attachedRigidbody() const {
    // A collider outside the world has handle 0 and so reports no body.
    if (!handle) return nullptr;
    PhysicsSystem& physics = PhysicsSystem::Get();
    return physics.BodyFor(physics.World().ColliderBody(handle));
}

void Collider::OnEnable() { PhysicsSystem::Get().Add(*this); }
void Collider::OnDisable() { PhysicsSystem::Get().Remove(*this, false); }
// The flag tells a removal on destruction from one on disabling.
void Collider::OnDestroy() { PhysicsSystem::Get().Remove(*this, true); }

}  // namespace sb
