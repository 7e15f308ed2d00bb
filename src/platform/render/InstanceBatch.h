// Groups a frame's mesh instances by mesh and, within a mesh, by surface, so each (mesh,
// surface) is one instanced draw of the lit pass and each mesh's opaque instances are one
// instanced draw of the shadow pass.  Opaque instances come in the order that hides most
// first (nearest first; the ground's layers highest first), so what is hidden fails the depth
// test before it is shaded.  The staging memory is kept between frames, so a
// steady frame allocates nothing.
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
    // Smaller first: how low a ground layer lies (0 for other surfaces), then how far from
    // the eye its bounds begin.
    struct DrawKey {
        float lowness = 0;
        float nearness = 0;
    };

    // Sorts by mesh, then surface, then (opaque surfaces only) by how near the culling's eye
    // each instance's bounds come, ground layers by height first; translucent instances keep
    // list order.  Instances whose mesh
    // or surface is not a known one, and those the pass's culling leaves out, are dropped.
    void Build(std::span<const MeshInstance> instances, const FrameCulling& culling = {},
               CullPass pass = CullPass::Lit);

    const std::vector<InstanceData>& Data() const { return data_; }
    // Every instance of the mesh, whatever its surface.
    InstanceRange Range(Mesh mesh) const;
    InstanceRange Range(Mesh mesh, Surface surface) const { return ranges_[Slot(mesh, surface)]; }
    // The instances of the mesh that cast shadows: all but the ground and translucent ones,
    // which sort last.
    InstanceRange ShadowCasters(Mesh mesh) const;

private:
    void SortHidingFirst(InstanceRange range);
    static int Slot(Mesh mesh, Surface surface) {
        return static_cast<int>(mesh) * kSurfaceCount + static_cast<int>(surface);
    }

    std::vector<InstanceData> data_;
    std::vector<char> kept_;       // by list index, this build's culling verdicts
    std::vector<DrawKey> keys_;    // by list index, where each instance comes in its range
    std::vector<int> order_;       // list indices in drawing order
    std::array<InstanceRange, kMeshCount * kSurfaceCount> ranges_{};
};

}  // namespace sb::render
