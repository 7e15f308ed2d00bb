// When two colliders count as touching, shared by contacts and triggers.
// Bullet keeps contact points a little before shapes meet and until they are
// a little apart; a touch starts only once the shapes really meet, and then
// lasts while Bullet keeps any point, so resting bodies that jitter by a
// fraction of a millimetre do not touch anew every step.
#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <cstdint>

#include "platform/physics/PhysicsTypes.h"

namespace sb::physics {

constexpr float kTouchingDistance = 0.001f;

inline bool ShapesMeet(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i)
        if (manifold.getContactPoint(i).getDistance() <= kTouchingDistance) return true;
    return false;
}

// One number per ordered pair of colliders, so pairs sort by (first, second).
inline std::uint64_t PairKey(ColliderId first, ColliderId second) {
    return (static_cast<std::uint64_t>(first) << 32) | second;
}

}  // namespace sb::physics
