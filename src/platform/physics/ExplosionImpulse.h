// The push an explosion gives one body.
#pragma once

#include <glm/vec3.hpp>

namespace sb::physics {

struct Bounds {
    glm::vec3 min{0};
    glm::vec3 max{0};
};

// The impulse falls linearly from `strength` at the centre to nothing at
// `radius`, by the distance from the centre to the nearest point of the
// body's bounds (zero when the centre is inside them); nothing reaches
// beyond the radius.  It points from the centre, lowered by
// `upwardsModifier`, to the body's centre of mass, so a positive modifier
// throws bodies up.  A body right at that point is thrown straight up.
glm::vec3 ExplosionImpulse(float strength, const glm::vec3& centre, float radius, float upwardsModifier,
                           const Bounds& bodyBounds, const glm::vec3& centreOfMass);

}  // namespace sb::physics
