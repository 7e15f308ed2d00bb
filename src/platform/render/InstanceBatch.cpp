// Counting sort of mesh instances into one contiguous range per mesh and surface.
#include "platform/render/InstanceBatch.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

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

// How far from the eye an instance's bounds begin: the surface nearest the eye is the one
// that hides others.  Endless bounds (never culled) count as far.
float Nearness(const MeshInstance& instance, glm::vec3 eye) {
    const float reach = glm::distance(glm::vec3(instance.bounds), eye) - instance.bounds.w;
    return std::isfinite(reach) ? std::max(reach, 0.0f) : std::numeric_limits<float>::max();
}

// The ground's layers (roads, pavements, markings) lie on each other and are seen from above,
// so the higher one hides the lower wherever they overlap; among one height, the nearest.
// Everything else goes nearest first.
InstanceBatch::DrawKey KeyOf(const MeshInstance& instance, glm::vec3 eye) {
    const float height = instance.surface == Surface::Ground ? instance.model[3].y : 0.0f;
    return {-height, Nearness(instance, eye)};
}

}  // namespace

// The kept instances are marked in the first pass, so each sphere is tested once.
void InstanceBatch::Build(std::span<const MeshInstance> instances, const FrameCulling& culling, CullPass pass) {
    ranges_ = {};
    kept_.resize(instances.size());
    keys_.resize(instances.size());
    for (std::size_t i = 0; i < instances.size(); ++i) {
        const MeshInstance& instance = instances[i];
        kept_[i] = IsKnown(instance) && culling.Keeps(pass, instance.bounds);
        if (!kept_[i]) continue;
        ++ranges_[Slot(instance.mesh, instance.surface)].count;
        keys_[i] = KeyOf(instance, culling.Eye());
    }

    int total = 0;
    for (InstanceRange& range : ranges_) {
        range.first = total;
        total += range.count;
    }
    order_.resize(static_cast<std::size_t>(total));
    std::array<int, kMeshCount * kSurfaceCount> next{};
    for (std::size_t slot = 0; slot < next.size(); ++slot) next[slot] = ranges_[slot].first;
    for (std::size_t i = 0; i < instances.size(); ++i)
        if (kept_[i]) order_[static_cast<std::size_t>(next[Slot(instances[i].mesh, instances[i].surface)]++)] = static_cast<int>(i);

    for (int m = 0; m < kMeshCount; ++m)
        for (int s = 0; s < kSurfaceCount; ++s)
            if (static_cast<Surface>(s) != Surface::Translucent)
                SortHidingFirst(Range(static_cast<Mesh>(m), static_cast<Surface>(s)));

    data_.resize(order_.size());
    for (std::size_t k = 0; k < order_.size(); ++k) {
        const MeshInstance& instance = instances[static_cast<std::size_t>(order_[k])];
        data_[k] = {instance.model, instance.colour};
    }
}

void InstanceBatch::SortHidingFirst(InstanceRange range) {
    const auto first = order_.begin() + range.first;
    // Ties keep the list's order by index: the order a stable sort gives, without the
    // buffer std::stable_sort takes on every call.
    std::sort(first, first + range.count, [this](int a, int b) {
        const DrawKey& x = keys_[static_cast<std::size_t>(a)];
        const DrawKey& y = keys_[static_cast<std::size_t>(b)];
        if (x.lowness != y.lowness) return x.lowness < y.lowness;
        if (x.nearness != y.nearness) return x.nearness < y.nearness;
        return a < b;
    });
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
