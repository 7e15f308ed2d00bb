/*
 * Registers the collider behaviours and Rigidbody with the engine's type registry, all in a single
 * call.
 */
#include "platform/physics/RegisterPhysics.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace sb {

void RegisterPhysics() {
    TypeRegistry::Register<Collider, BoxCollider, SphereCollider, CapsuleCollider, GroundCollider,
                           Rigidbody>();
}

}  // namespace sb
