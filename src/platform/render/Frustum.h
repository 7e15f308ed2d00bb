// A convex view volume as six planes, and whether a bounding sphere (centre, radius) can reach
// it.  Tests are conservative: a sphere near a corner may pass though it misses, never the
// other way round.
#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace sb::render {

class Frustum {
public:
    // Keeps everything, as a pass without culling would.
    Frustum() { planes_.fill(glm::vec4(0, 0, 0, 1)); }
    // The clip volume of a view-projection matrix (perspective or orthographic).
    static Frustum FromViewProjection(const glm::mat4& viewProjection);

    bool Touches(const glm::vec4& sphere) const;
    // Whether the sphere, moved along `sweep`, touches the volume anywhere on its way.
    bool TouchedBySweep(const glm::vec4& sphere, const glm::vec3& sweep) const;

private:
    std::array<glm::vec4, 6> planes_;  // inside where dot(xyz, p) + w >= 0, xyz of unit length
};

}  // namespace sb::render
