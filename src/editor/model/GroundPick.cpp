/*
 * Meets a ray with the plane y = 0 and rounds points or angles to multiples of a step, keeping no
 * state.
 */
#include "editor/model/GroundPick.h"

#include <cmath>

namespace sb::editor {

std::optional<glm::vec3> GroundPoint(const glm::vec3& origin, const glm::vec3& direction) {
    // Written as a negated test so that a NaN is refused too, before the division.
    if (!(std::fabs(direction.y) > 1e-6f)) return std::nullopt;
    const float distance = -origin.y / direction.y;
    if (!(distance >= 0)) return std::nullopt;
    return origin + direction * distance;
}

glm::vec3 Snapped(const glm::vec3& point, float step) {
    if (!(step > 0)) return point;
    return {std::round(point.x / step) * step, std::round(point.y / step) * step, std::round(point.z / step) * step};
}

float SnappedAngle(float degrees, float step) {
    if (!(step > 0)) return degrees;
    return std::round(degrees / step) * step;
}

}  // namespace sb::editor
