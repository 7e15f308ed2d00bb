/*
 * Turns a sculpt into a skinned mesh. MeshSculpt boxes in all the parts, has the body's distance
 * sampled over that box to get a surface, then gives each surface point its bones and paint
 * through Bind. Bind measures the parts singly again, because the blended distance no longer tells
 * which part a point belongs to.
 */
#include "platform/figures/SculptMesh.h"

#include "platform/figures/SurfaceNets.h"

#include <algorithm>
#include <array>

namespace sb::figures {
namespace {

static_assert(animation::kMaxBones <= render::kSkinPaletteSize, "a skeleton must fit the shaders' palette");

void Extend(glm::vec3& low, glm::vec3& high, const SculptPart& part) {
    if (part.kind == SculptPart::Kind::Ellipsoid) {
        low = glm::min(low, part.centre - part.radii);
        high = glm::max(high, part.centre + part.radii);
        return;
    }
    // The larger radius is used at both ends, so a tapered capsule gets a roomy box but is never
    // cut.
    const float r = std::max(part.radius, part.endRadius);
    low = glm::min(low, glm::min(part.centre, part.end) - glm::vec3(r));
    high = glm::max(high, glm::max(part.centre, part.end) + glm::vec3(r));
}

// Bones and paint of a point on the surface: every part within reach of the nearest one has
// a say, the nearer the more.
void Bind(const Sculpt& sculpt, const glm::vec3& p, render::SkinnedVertex& v) {
    constexpr int kBones = animation::kMaxBones;
    std::array<float, kBones> byBone{};
    float nearest = 1e9f;
    for (const SculptPart& part : sculpt.parts) nearest = std::min(nearest, PartDistance(part, p));
    float total = 0, bare = 0, shade = 0;
    for (const SculptPart& part : sculpt.parts) {
        const float reach = part.blend * 1.5f + sculpt.cell;
        // The nearest part gets 1, falling to 0 at `reach`. With blend 0.1 and cell 0.06 the reach
        // is 0.21, so a part 0.105 farther away gets 0.5, squared to 0.25; between two bones that
        // makes weights 0.8 and 0.2.
        const float share = std::max(0.0f, 1.0f - (PartDistance(part, p) - nearest) / reach);
        if (share <= 0 || part.bone < 0 || part.bone >= kBones) continue;
        const float w = share * share;
        byBone[static_cast<std::size_t>(part.bone)] += w;
        total += w;
        bare += w * part.bare;
        shade += w * part.shade;
    }
    // With no usable bone in reach the vertex keeps its own defaults, and the divisions below are
    // avoided.
    if (total <= 0) return;
    v.paint = glm::vec4(glm::vec3(shade / total), bare / total);
    std::array<int, kBones> order;
    for (int i = 0; i < kBones; ++i) order[static_cast<std::size_t>(i)] = i;
    std::partial_sort(order.begin(), order.begin() + 4, order.end(), [&](int a, int b) {
        return byBone[static_cast<std::size_t>(a)] > byBone[static_cast<std::size_t>(b)];
    });
    // Dividing by the sum of the four strongest makes the weights add up to 1 even when further
    // bones were dropped.
    float kept = 0;
    for (int i = 0; i < 4; ++i) kept += byBone[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
    for (int i = 0; i < 4; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // A slot without weight names the strongest bone, never one the figure may not have.
        const bool weighed = byBone[static_cast<std::size_t>(order[slot])] > 0;
        v.bones[slot] = static_cast<std::uint8_t>(weighed ? order[slot] : order[0]);
        v.weights[i] = byBone[static_cast<std::size_t>(order[slot])] / kept;
    }
}

}  // namespace

render::SkinnedMesh MeshSculpt(const Sculpt& sculpt) {
    render::SkinnedMesh mesh;
    if (sculpt.parts.empty()) return mesh;
    // Starts inside out, so the first part sets both corners.
    glm::vec3 low(1e9f), high(-1e9f);
    float blend = 0;
    for (const SculptPart& part : sculpt.parts) {
        Extend(low, high, part);
        blend = std::max(blend, part.blend);
    }
    // The boxes cover the bare parts only, while blending can swell the surface past them; two
    // more cells leave space around it.
    const glm::vec3 margin(2 * sculpt.cell + blend);
    const NetMesh net = MeshSurface([&](const glm::vec3& p) { return SculptDistance(sculpt, p); }, low - margin,
                                    high + margin, sculpt.cell);
    // Vertices keep the net's order, so its indices can be taken over unchanged.
    mesh.vertices.resize(net.positions.size());
    for (std::size_t i = 0; i < net.positions.size(); ++i) {
        render::SkinnedVertex& v = mesh.vertices[i];
        v.position = net.positions[i];
        v.normal = net.normals[i];
        Bind(sculpt, v.position, v);
    }
    mesh.indices = net.indices;
    return mesh;
}

}  // namespace sb::figures
