// What ray casts and overlaps share: which colliders a query may see.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>

#include "platform/physics/PhysicsRecords.h"

namespace sb::physics {

inline bool OnLayers(const ColliderRecord& collider, std::uint32_t layerMask) {
    return (layerMask >> collider.layer) & 1u;
}

// A first, whole-object cut: Bullet's filter group of an object holds the
// layers of all its colliders (several for a body's compound), so each
// collider found is checked against the mask again.  Triggers are the only
// objects without contact response.
inline bool MaySee(const btBroadphaseProxy& proxy, std::uint32_t layerMask, bool seeTriggers) {
    const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
    return (static_cast<std::uint32_t>(proxy.m_collisionFilterGroup) & layerMask) != 0 &&
           (seeTriggers || object.hasContactResponse());
}

}  // namespace sb::physics
