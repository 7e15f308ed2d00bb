// A body's solid shape and mass: its enabled solid colliders as one compound,
// the mass shared among them by volume, the centre of mass and inertia that
// follow, and the mode (dynamic or kinematic, gravity, frozen axes) that
// decides how Bullet treats them.
#pragma once

#include "platform/physics/PhysicsRecords.h"

namespace sb::physics {

// Gravity of every world, as the game expects it.
inline const btVector3 kGravity{0, -9.81f, 0};

// Rebuilds the compound from the body's colliders, keeping the body's pose.
// The body must be out of the world while its shape changes.  A body with no
// solid collider gets `emptyShape` and the inertia of a half-metre ball.
void RebuildBodyShape(BodyRecord& body, btCollisionShape& emptyShape);

// Mass, inertia, kinematic flags, gravity and frozen axes from the record.
void ApplyBodyMode(BodyRecord& body);

// The filter group Bullet uses for the body: the layers of its solid colliders.
int BodyFilterGroup(const BodyRecord& body);

}  // namespace sb::physics
