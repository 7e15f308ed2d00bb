// Bullet shapes for the game's collider shapes: sized by the owner's scale,
// offset by the collider's centre, weighed by volume inside a body.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "platform/physics/PhysicsTypes.h"

namespace sb::physics {

// Scale works per axis on a box; a sphere takes the largest axis, a capsule
// the larger of x and z for its radius and y for its height (a capsule
// shorter than its two caps is a sphere).  Ground is a flat plane, endless
// for 10 km around its owner, whose top is at the owner's height; it ignores
// size and scale.
std::unique_ptr<btCollisionShape> MakeBulletShape(const Shape& shape);

// The centre offset, in the owner's local space, scaled with the owner.
btTransform CentreOffset(const Shape& shape);

// Volume of the scaled shape, used to share a body's mass among its colliders.
float ShapeVolume(const Shape& shape);

}  // namespace sb::physics
