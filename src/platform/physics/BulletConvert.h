// Conversions between the game's GLM values and Bullet's own vector types.
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/physics/PhysicsTypes.h"

namespace sb::physics {

inline btVector3 ToBullet(const glm::vec3& v) { return {v.x, v.y, v.z}; }
// Bullet's constructor takes w last, while GLM's takes it first. Both accept four plain numbers,
// so a wrong order would compile and quietly give another rotation.
inline btQuaternion ToBullet(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Pose& p) { return btTransform(ToBullet(p.rotation), ToBullet(p.position)); }

inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
// Pose lists position before rotation, the reverse of btTransform's constructor.
inline Pose ToPose(const btTransform& t) { return {ToGlm(t.getOrigin()), ToGlm(t.getRotation())}; }

}  // namespace sb::physics
