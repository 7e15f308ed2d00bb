// Where the editor puts what it places and moves: the point of the ground (y = 0) a pointer's
// ray meets, and positions and angles held to a grid so pieces line up.
#pragma once

#include <optional>

#include <glm/vec3.hpp>

namespace sb::editor {

// Nothing when the ray runs level with the ground or away from it.
std::optional<glm::vec3> GroundPoint(const glm::vec3& origin, const glm::vec3& direction);

// Each coordinate to the nearest multiple of `step`; as it is when `step` is not above 0.
glm::vec3 Snapped(const glm::vec3& point, float step);
float SnappedAngle(float degrees, float step);

}  // namespace sb::editor
