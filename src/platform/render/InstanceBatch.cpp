// Counting sort of mesh instances into one contiguous range per mesh.
#include "platform/render/InstanceBatch.h"

namespace sb::render {
namespace {

bool IsKnownMesh(Mesh mesh) {
    int index = static_cast<int>(mesh);
    return index >= 0 && index < kMeshCount;
}

}  // namespace

void InstanceBatch::Build(std::span<const MeshInstance> instances) {
    ranges_ = {};
    for (const MeshInstance& instance : instances)
        if (IsKnownMesh(instance.mesh)) ++ranges_[static_cast<int>(instance.mesh)].count;

    int total = 0;
    for (InstanceRange& range : ranges_) {
        range.first = total;
        total += range.count;
    }
    data_.resize(static_cast<std::size_t>(total));

    std::array<int, kMeshCount> next{};
    for (int m = 0; m < kMeshCount; ++m) next[m] = ranges_[m].first;
    for (const MeshInstance& instance : instances) {
        if (!IsKnownMesh(instance.mesh)) continue;
        data_[static_cast<std::size_t>(next[static_cast<int>(instance.mesh)]++)] = {instance.model, instance.colour};
    }
}

}  // namespace sb::render
