// Planes of a clip volume taken from the rows of its matrix (Gribb and Hartmann).
#include "platform/render/Frustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace sb::render {
namespace {

float Distance(const glm::vec4& plane, const glm::vec3& point) { return glm::dot(glm::vec3(plane), point) + plane.w; }

}  // namespace

Frustum Frustum::FromViewProjection(const glm::mat4& viewProjection) {
    const glm::mat4 rows = glm::transpose(viewProjection);
    const glm::vec4 w = rows[3];
    Frustum f;
    f.planes_ = {w + rows[0], w - rows[0], w + rows[1], w - rows[1], w + rows[2], w - rows[2]};
    for (glm::vec4& plane : f.planes_) {
        const float length = glm::length(glm::vec3(plane));
        plane = length > 1e-12f ? plane / length : glm::vec4(0, 0, 0, 1);
    }
    return f;
}

bool Frustum::Touches(const glm::vec4& sphere) const {
    const glm::vec3 centre(sphere);
    for (const glm::vec4& plane : planes_)
        if (Distance(plane, centre) < -sphere.w) return false;
    return true;
}

// Outside when one plane has both ends of the sweep beyond it; a sweep crossing a corner region
// outside two planes at different ends still passes, which only draws a little more.
bool Frustum::TouchedBySweep(const glm::vec4& sphere, const glm::vec3& sweep) const {
    const glm::vec3 from(sphere);
    const glm::vec3 to = from + sweep;
    for (const glm::vec4& plane : planes_)
        if (Distance(plane, from) < -sphere.w && Distance(plane, to) < -sphere.w) return false;
    return true;
}

}  // namespace sb::render
