// Which colliders a sphere touches: Bullet's broadphase finds the objects
// whose bounds reach the sphere, then each collider's own shape is measured
// against it exactly (boxes with their true corners).  Touching counts,
// within a millimetre.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace sb::physics {

// Sorted by id; allocates nothing once `out` has grown.
void CollectTouchingSphere(btBroadphaseInterface& broadphase, const glm::vec3& centre, float radius,
                           std::uint32_t layerMask, bool includeTriggers, std::vector<ColliderId>& out);

// Whether a sphere reaches a shape placed at `pose`.  The ground plane is
// solid below its surface.
bool SphereReaches(const btCollisionShape& shape, const btTransform& pose, const btVector3& centre, btScalar radius);

}  // namespace sb::physics
