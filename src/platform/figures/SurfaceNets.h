// Turns a distance field (negative inside) into a closed triangle mesh by surface nets: one
// vertex in every grid cell the surface passes through, at the mean of where the surface
// crosses the cell's edges, and two triangles for every grid edge it crosses.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

namespace sb::figures {

struct NetMesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;      // the field's gradient, so the shading is smooth
    std::vector<std::uint32_t> indices;  // counter-clockwise seen from outside
};

using DistanceField = std::function<float(const glm::vec3&)>;

// The surface of `field` inside the box from `low` to `high`, sampled every `cell` metres
// (at most kMaxCellsPerAxis cells along an axis; a finer cell is coarsened to fit).
NetMesh MeshSurface(const DistanceField& field, glm::vec3 low, glm::vec3 high, float cell);

inline constexpr int kMaxCellsPerAxis = 160;

}  // namespace sb::figures
