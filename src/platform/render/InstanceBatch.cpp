// Counting sort of mesh instances into one contiguous range per mesh.
#include "platform/render/InstanceBatch.h"

namespace sb::render {
namespace {

bool IsKnownMesh(Mesh mesh) {
    int index = static_cast<int>(mesh);
    return index >= 0 && index < kMeshCount;
}

}  // namespace

// The kept instances are marked in the first pass, so each sphere is tested once.
void InstanceBatch::Build(std::span<const MeshInstance> instances, const FrameCulling& culling, CullPass pass) {
    ranges_ = {};
    kept_.resize(instances.size());
    for (std::size_t i = 0; i < instances.size(); ++i) {
        const MeshInstance& instance = instances[i];
        kept_[i] = IsKnownMesh(instance.mesh) && culling.Keeps(pass, instance.bounds);
        if (kept_[i]) ++ranges_[static_cast<int>(instance.mesh)].count;
    }

    int total = 0;
    for (InstanceRange& range : ranges_) {
        range.first = total;
        total += range.count;
    }
    data_.resize(static_cast<std::size_t>(total));

    std::array<int, kMeshCount> next{};
    for (int m = 0; m < kMeshCount; ++m) next[m] = ranges_[m].first;
    for (std::size_t i = 0; i < instances.size(); ++i) {
        if (!kept_[i]) continue;
        const MeshInstance& instance = instances[i];
        data_[static_cast<std::size_t>(next[static_cast<int>(instance.mesh)]++)] = {instance.model, instance.colour};
    }
}

}  // namespace sb::render
