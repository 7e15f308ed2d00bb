// Vertex and index data of the unit primitives, built on the CPU once at start-up.
// Triangles wind counter-clockwise seen from outside (the cross product of their edges points
// out of the shape).
#pragma once

#include "platform/render/DrawList.h"

#include <cstdint>
#include <vector>

namespace sb::render {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};

// Full: what the camera sees.  Coarse: round primitives cut into half as many segments each
// way (a sphere keeps a quarter of its triangles), for what only needs the outline, such as a
// shadow; boxes and the plane are the same in both.
enum class MeshDetail { Full, Coarse };
inline constexpr int kMeshDetailCount = 2;

MeshData BuildMesh(Mesh mesh, MeshDetail detail = MeshDetail::Full);

}  // namespace sb::render
