// Counting sort of mesh instances into one contiguous range per mesh and surface.
#include "platform/render/InstanceBatch.h"

namespace sb::render {
namespace {

// Range() and ShadowCasters() count on the first surface and the two that cast no shadow,
// last, being these.
static_assert(static_cast<int>(Surface::Matte) == 0 && static_cast<int>(Surface::Ground) == kSurfaceCount - 2 &&
              static_cast<int>(Surface::Translucent) == kSurfaceCount - 1);

bool IsKnown(const MeshInstance& instance) {
    const int mesh = static_cast<int>(instance.mesh), surface = static_cast<int>(instance.surface);
    return mesh >= 0 && mesh < kMeshCount && surface >= 0 && surface < kSurfaceCount;
}

}  // namespace

// The kept instances are marked in the first pass, so each sphere is tested once.
void InstanceBatch::Build(std::span<const MeshInstance> instances, const FrameCulling& culling, CullPass pass) {
    ranges_ = {};
    kept_.resize(instances.size());
    for (std::size_t i = 0; i < instances.size(); ++i) {
        const MeshInstance& instance = instances[i];
        kept_[i] = IsKnown(instance) && culling.Keeps(pass, instance.bounds);
        if (kept_[i]) ++ranges_[Slot(instance.mesh, instance.surface)].count;
    }

    int total = 0;
    for (InstanceRange& range : ranges_) {
        range.first = total;
        total += range.count;
    }
    data_.resize(static_cast<std::size_t>(total));

    std::array<int, kMeshCount * kSurfaceCount> next{};
    for (std::size_t slot = 0; slot < next.size(); ++slot) next[slot] = ranges_[slot].first;
    for (std::size_t i = 0; i < instances.size(); ++i) {
        if (!kept_[i]) continue;
        const MeshInstance& instance = instances[i];
        data_[static_cast<std::size_t>(next[Slot(instance.mesh, instance.surface)]++)] = {instance.model,
                                                                                          instance.colour};
    }
}

InstanceRange InstanceBatch::Range(Mesh mesh) const {
    const InstanceRange first = ranges_[Slot(mesh, Surface::Matte)];
    const InstanceRange last = ranges_[Slot(mesh, Surface::Translucent)];
    return {first.first, last.first + last.count - first.first};
}

InstanceRange InstanceBatch::ShadowCasters(Mesh mesh) const {
    const InstanceRange all = Range(mesh);
    return {all.first, all.count - ranges_[Slot(mesh, Surface::Ground)].count -
                           ranges_[Slot(mesh, Surface::Translucent)].count};
}

}  // namespace sb::render
