// What ray casts and overlaps share: which colliders a query may see.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>

#include "platform/physics/PhysicsRecords.h"

namespace sb::physics {

inline bool OnLayers(const ColliderRecord& collider, std::uint32_t layerMask) {
    return (layerMask >> collider.layer) & 1u;
}

// A first, whole-object cut that needs only the broadphase entry: Bullet's
// filter group of an object holds the layers of all its colliders (several
// for a body's compound), so each collider found is checked again.
inline bool CarriesLayers(const btBroadphaseProxy& proxy, std::uint32_t layerMask) {
    return (static_cast<std::uint32_t>(proxy.m_collisionFilterGroup) & layerMask) != 0;
}

// Triggers are the only objects without contact response.
inline bool Visible(const btCollisionObject& object, bool seeTriggers) {
    return seeTriggers || object.hasContactResponse();
}

}  // namespace sb::physics
