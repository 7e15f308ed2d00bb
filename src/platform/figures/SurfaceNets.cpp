/*
 * Samples a distance field once at every point of a regular grid, then goes over the samples
 * twice. The first pass places a vertex in each cell whose corners lie on both sides of the
 * surface; the second joins those vertices into quads around grid edges whose ends differ in sign.
 * The vertexOf table carries the vertex numbers from one to the other, so every vertex must exist
 * before any quad is built. Both passes count a value below zero as inside and zero itself as
 * outside, and they must keep agreeing on that.
 */
#include "platform/figures/SurfaceNets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>

namespace sb::figures {
namespace {

// `points` counts samples, one more than the cells along each axis.
struct Grid {
    glm::ivec3 points;
    glm::vec3 low;
    float cell;

    std::size_t Index(int x, int y, int z) const {
        // x runs fastest, then y, then z: with 4 by 3 points in a layer, (1, 2, 1) is (1 * 3 + 2)
        // * 4 + 1 = 21.
        return (static_cast<std::size_t>(z) * points.y + y) * points.x + x;
    }
    glm::vec3 At(int x, int y, int z) const { return low + glm::vec3(x, y, z) * cell; }
};

// Central differences, at six field calls a vertex. The division by twice the step is left out
// because only the direction is kept; where the field is flat, straight up stands in for a
// division by zero.
glm::vec3 Gradient(const DistanceField& field, glm::vec3 p, float step) {
    const glm::vec3 g(field(p + glm::vec3(step, 0, 0)) - field(p - glm::vec3(step, 0, 0)),
                      field(p + glm::vec3(0, step, 0)) - field(p - glm::vec3(0, step, 0)),
                      field(p + glm::vec3(0, 0, step)) - field(p - glm::vec3(0, 0, step)));
    const float length = glm::length(g);
    return length > 1e-12f ? g / length : glm::vec3(0, 1, 0);
}

// The twelve edges of a cell, as pairs of its corners (corner bits: x 1, y 2, z 4).
constexpr std::array<std::array<int, 2>, 12> kEdges{{{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                                     {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};

}  // namespace

NetMesh MeshSurface(const DistanceField& field, glm::vec3 low, glm::vec3 high, float cell) {
    NetMesh mesh;
    const glm::vec3 size = glm::max(high - low, glm::vec3(1e-3f));
    // One cell size serves all three axes, so the longest side decides: 32 m at 0.1 m would need
    // 320 cells, so the cell grows to 32 / 160 = 0.2 m. The last term keeps a zero or negative
    // cell from reaching the division below.
    cell = std::max({cell, size.x / kMaxCellsPerAxis, size.y / kMaxCellsPerAxis, size.z / kMaxCellsPerAxis, 1e-3f});
    // Rounding up makes the grid cover the whole box: a side of 1 with cell 0.4 gets 3 cells and 4
    // points, ending at 1.2.
    const Grid grid{glm::ivec3(glm::ceil(size / cell)) + 1, low, cell};

    std::vector<float> value(static_cast<std::size_t>(grid.points.x) * grid.points.y * grid.points.z);
    for (int z = 0; z < grid.points.z; ++z)
        for (int y = 0; y < grid.points.y; ++y)
            for (int x = 0; x < grid.points.x; ++x) value[grid.Index(x, y, z)] = field(grid.At(x, y, z));

    // A vertex for each cell the surface crosses, found by the cell's lowest corner.
    constexpr std::uint32_t kNone = UINT32_MAX;
    std::vector<std::uint32_t> vertexOf(value.size(), kNone);
    for (int z = 0; z + 1 < grid.points.z; ++z)
        for (int y = 0; y + 1 < grid.points.y; ++y)
            for (int x = 0; x + 1 < grid.points.x; ++x) {
                std::array<float, 8> corner;
                int inside = 0;
                for (int c = 0; c < 8; ++c) {
                    // The bits of c pick the corner, matching kEdges: c = 5 is one step along x
                    // and z.
                    corner[c] = value[grid.Index(x + (c & 1), y + ((c >> 1) & 1), z + ((c >> 2) & 1))];
                    inside += corner[c] < 0 ? 1 : 0;
                }
                // Corners on both sides guarantee at least one crossed edge, so the mean below
                // never divides by zero.
                if (inside == 0 || inside == 8) continue;
                glm::vec3 sum(0.0f);
                int crossings = 0;
                for (const auto& edge : kEdges) {
                    const float a = corner[edge[0]], b = corner[edge[1]];
                    if ((a < 0) == (b < 0)) continue;
                    // The signs differ, so a - b is never zero: a = -1 and b = 3 cross at t =
                    // 0.25.
                    const float t = a / (a - b);
                    const glm::vec3 pa((edge[0] & 1), (edge[0] >> 1) & 1, (edge[0] >> 2) & 1);
                    const glm::vec3 pb((edge[1] & 1), (edge[1] >> 1) & 1, (edge[1] >> 2) & 1);
                    sum += pa + (pb - pa) * t;
                    ++crossings;
                }
                const glm::vec3 p = grid.At(x, y, z) + sum / static_cast<float>(crossings) * cell;
                vertexOf[grid.Index(x, y, z)] = static_cast<std::uint32_t>(mesh.positions.size());
                mesh.positions.push_back(p);
                mesh.normals.push_back(Gradient(field, p, cell * 0.5f));
            }

    // Each crossed grid edge joins the four cells around it.
    const std::array<glm::ivec3, 3> axes{glm::ivec3(1, 0, 0), glm::ivec3(0, 1, 0), glm::ivec3(0, 0, 1)};
    for (int axis = 0; axis < 3; ++axis) {
        // Taken in cyclic order, u cross v points along the axis for all three axes, so one
        // winding rule serves them all.
        const glm::ivec3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3], along = axes[axis];
        for (int z = 0; z < grid.points.z; ++z)
            for (int y = 0; y < grid.points.y; ++y)
                for (int x = 0; x < grid.points.x; ++x) {
                    const glm::ivec3 p(x, y, z), q = p + along;
                    if (q.x >= grid.points.x || q.y >= grid.points.y || q.z >= grid.points.z) continue;
                    const float a = value[grid.Index(p.x, p.y, p.z)], b = value[grid.Index(q.x, q.y, q.z)];
                    if ((a < 0) == (b < 0)) continue;
                    // These go round the edge counter-clockwise as seen from its far end, looking
                    // back.
                    const glm::ivec3 c0 = p - u - v, c1 = p - v, c2 = p, c3 = p - u;
                    // An edge on a low face of the box lacks some of its four cells and gets no
                    // quad, so the mesh closes only if the surface keeps clear of the box's sides.
                    if (glm::any(glm::lessThan(c0, glm::ivec3(0)))) continue;
                    const std::array<std::uint32_t, 4> quad{vertexOf[grid.Index(c0.x, c0.y, c0.z)],
                                                            vertexOf[grid.Index(c1.x, c1.y, c1.z)],
                                                            vertexOf[grid.Index(c2.x, c2.y, c2.z)],
                                                            vertexOf[grid.Index(c3.x, c3.y, c3.z)]};
                    // Does the same for the high faces: no cell starts at the last point of an
                    // axis, so its entry is still kNone.
                    if (std::find(quad.begin(), quad.end(), kNone) != quad.end()) continue;
                    // The quad faces out of the surface: the way the field grows along the edge.
                    const bool outwardAlong = a < 0;
                    const std::array<int, 6> order = outwardAlong ? std::array<int, 6>{0, 1, 2, 0, 2, 3}
                                                                  : std::array<int, 6>{0, 2, 1, 0, 3, 2};
                    for (int i : order) mesh.indices.push_back(quad[static_cast<std::size_t>(i)]);
                }
    }
    return mesh;
}

}  // namespace sb::figures
