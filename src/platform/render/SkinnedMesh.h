// A mesh bent by a skeleton: each vertex follows up to four bones by weight, in the vertex
// shader.  Made once (when a figure's shape is first needed) and kept: the renderer puts it
// on the GPU the first time it is drawn and knows it by its serial from then on.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace sb::render {

// Bones a skinned instance may use: what the shaders' palette holds.
inline constexpr int kSkinPaletteSize = 32;

struct SkinnedVertex {
    glm::vec3 position{0.0f};  // in the bind pose, in the figure's space
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    // The albedo's shade, and how far the vertex is bare skin (1: the instance's bare colour)
    // rather than coat (0: the instance's coat colour).
    glm::vec4 paint{1.0f, 1.0f, 1.0f, 0.0f};
    std::array<std::uint8_t, 4> bones{};
    glm::vec4 weights{1.0f, 0.0f, 0.0f, 0.0f};  // adding up to 1
};

struct SkinnedMesh {
    std::uint64_t serial = NextSerial();
    std::vector<SkinnedVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from outside

    static std::uint64_t NextSerial();
};

}  // namespace sb::render
