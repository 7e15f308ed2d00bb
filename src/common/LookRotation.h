// The rotation that faces along a direction, kept upright (the world's up as
// up) as the game's look-ats are.  A direction too short to face has none;
// callers then keep the rotation they have rather than snapping to a default.
#pragma once

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace sb {

inline std::optional<glm::quat> LookRotation(const glm::vec3& direction) {
    const float length = glm::length(direction);
    if (length < 1e-6f) return std::nullopt;
    const glm::vec3 forward = direction / length;
    // Straight up or down there is no upright heading; any will do.
    const glm::vec3 up = std::abs(forward.y) > 0.9999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    return glm::quatLookAtLH(forward, up);  // forward is +z: a left-handed look
}

}  // namespace sb
