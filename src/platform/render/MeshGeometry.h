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

MeshData BuildMesh(Mesh mesh);

}  // namespace sb::render
