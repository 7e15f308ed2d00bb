// Groups a frame's mesh instances by mesh so each mesh is one instanced draw per pass.
// The staging memory is kept between frames, so a steady frame allocates nothing.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/FrameCulling.h"

#include <array>
#include <span>
#include <vector>

namespace sb::render {

// The per-instance data the shaders read, in the order of the instance buffer.
struct InstanceData {
    glm::mat4 model;
    glm::vec4 colour;
};

struct InstanceRange {
    int first = 0;
    int count = 0;
};

class InstanceBatch {
public:
    // Sorts by mesh (stable, so instances of one mesh keep list order).  Instances whose mesh
    // is not one of the primitives, and those the pass's culling leaves out, are dropped.
    void Build(std::span<const MeshInstance> instances, const FrameCulling& culling = {},
               CullPass pass = CullPass::Lit);

    const std::vector<InstanceData>& Data() const { return data_; }
    InstanceRange Range(Mesh mesh) const { return ranges_[static_cast<int>(mesh)]; }

private:
    std::vector<InstanceData> data_;
    std::vector<char> kept_;  // by list index, this build's culling verdicts
    std::array<InstanceRange, kMeshCount> ranges_{};
};

}  // namespace sb::render
