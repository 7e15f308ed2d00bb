// Explosion impulse falling off linearly with distance.
#include "platform/physics/ExplosionImpulse.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace sb::physics {

glm::vec3 ExplosionImpulse(float strength, const glm::vec3& centre, float radius, float upwardsModifier,
                           const Bounds& bodyBounds, const glm::vec3& centreOfMass) {
    // Written as a negation so that a NaN radius is turned away too.
    if (!(radius > 0)) return glm::vec3(0);
    // Clamping the centre to the box gives the box's nearest point.
    const float distance = glm::distance(centre, glm::clamp(centre, bodyBounds.min, bodyBounds.max));
    if (distance >= radius) return glm::vec3(0);
    const glm::vec3 away = centreOfMass - (centre - glm::vec3(0, upwardsModifier, 0));
    const float length = glm::length(away);
    const glm::vec3 direction = length > 0 ? away / length : glm::vec3(0, 1, 0);
    // With strength 10, radius 5 and distance 2 the push is 10 * (1 - 0.4) = 6.
    return direction * (strength * (1 - distance / radius));
}

}  // namespace sb::physics
