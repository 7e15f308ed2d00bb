// Procedural unit primitives: box, UV sphere, capsule, capped cylinder and the ground plane.
#include "platform/render/MeshGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace sb::render {
namespace {

// How finely round primitives are cut.
struct Tessellation {
    int segments;  // around the y axis
    int rings;     // pole to pole of a sphere (even)
};

constexpr Tessellation Cut(MeshDetail detail) {
    return detail == MeshDetail::Coarse ? Tessellation{8, 6} : Tessellation{16, 12};
}

constexpr float kRadius = 0.5f;

void AddQuad(MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
    auto base = static_cast<std::uint16_t>(mesh.vertices.size());
    for (glm::vec3 p : {a, b, c, d}) mesh.vertices.push_back({p, normal});
    for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(static_cast<std::uint16_t>(base + i));
}

MeshData Box() {
    MeshData mesh;
    const float h = 0.5f;
    // Each face: a corner order that is counter-clockwise seen from outside.
    AddQuad(mesh, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
    AddQuad(mesh, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});
    AddQuad(mesh, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});
    AddQuad(mesh, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});
    AddQuad(mesh, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});
    AddQuad(mesh, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});
    return mesh;
}

glm::vec3 RingDirection(int segment, int segments) {
    float angle = glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
    return {std::cos(angle), 0.0f, -std::sin(angle)};
}

// Rows of a surface of revolution: each row is a ring at height y with radius r and the
// normal's (horizontal, vertical) parts.  Consecutive rows are stitched into quads.
struct Row {
    float y, radius, normalOut, normalUp;
};

void AddRevolution(MeshData& mesh, const std::vector<Row>& rows, int segments) {
    auto base = static_cast<std::uint16_t>(mesh.vertices.size());
    const int ringSize = segments + 1;
    for (const Row& row : rows) {
        for (int s = 0; s <= segments; ++s) {
            glm::vec3 out = RingDirection(s, segments);
            mesh.vertices.push_back({out * row.radius + glm::vec3(0, row.y, 0),
                                     glm::normalize(out * row.normalOut + glm::vec3(0, row.normalUp, 0))});
        }
    }
    for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
        for (int s = 0; s < segments; ++s) {
            int lower = base + static_cast<int>(r) * ringSize + s;
            int upper = lower + ringSize;
            for (int i : {lower, lower + 1, upper + 1, lower, upper + 1, upper})
                mesh.indices.push_back(static_cast<std::uint16_t>(i));
        }
    }
}

// Half a sphere of rows from its equator at centreY towards the pole in direction `up` (+1/-1).
void AddHemisphereRows(std::vector<Row>& rows, float centreY, float up, bool includeEquator, int rings) {
    const int steps = rings / 2;
    for (int i = includeEquator ? 0 : 1; i <= steps; ++i) {
        float angle = glm::half_pi<float>() * static_cast<float>(i) / steps;
        float out = std::cos(angle), vertical = std::sin(angle) * up;
        rows.push_back({centreY + vertical * kRadius, out * kRadius, out, vertical});
    }
}

MeshData Sphere(Tessellation cut) {
    std::vector<Row> rows;
    AddHemisphereRows(rows, 0.0f, -1.0f, true, cut.rings);
    std::reverse(rows.begin(), rows.end());
    AddHemisphereRows(rows, 0.0f, 1.0f, false, cut.rings);
    MeshData mesh;
    AddRevolution(mesh, rows, cut.segments);
    return mesh;
}

MeshData Capsule(Tessellation cut) {
    std::vector<Row> rows;
    AddHemisphereRows(rows, -0.5f, -1.0f, true, cut.rings);
    std::reverse(rows.begin(), rows.end());
    AddHemisphereRows(rows, 0.5f, 1.0f, true, cut.rings);
    MeshData mesh;
    AddRevolution(mesh, rows, cut.segments);
    return mesh;
}

void AddCap(MeshData& mesh, float y, float up, int segments) {
    auto centre = static_cast<std::uint16_t>(mesh.vertices.size());
    glm::vec3 normal(0, up, 0);
    mesh.vertices.push_back({{0, y, 0}, normal});
    for (int s = 0; s <= segments; ++s)
        mesh.vertices.push_back({RingDirection(s, segments) * kRadius + glm::vec3(0, y, 0), normal});
    for (int s = 0; s < segments; ++s) {
        auto a = static_cast<std::uint16_t>(centre + 1 + s);
        auto b = static_cast<std::uint16_t>(a + 1);
        // The ring runs counter-clockwise seen from above, so the bottom cap reverses it.
        if (up > 0) mesh.indices.insert(mesh.indices.end(), {centre, a, b});
        else mesh.indices.insert(mesh.indices.end(), {centre, b, a});
    }
}

MeshData Cylinder(Tessellation cut) {
    MeshData mesh;
    AddRevolution(mesh, {{-1.0f, kRadius, 1.0f, 0.0f}, {1.0f, kRadius, 1.0f, 0.0f}}, cut.segments);
    AddCap(mesh, 1.0f, 1.0f, cut.segments);
    AddCap(mesh, -1.0f, -1.0f, cut.segments);
    return mesh;
}

MeshData Plane() {
    MeshData mesh;
    const float h = 5.0f;
    AddQuad(mesh, {-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, {0, 1, 0});
    return mesh;
}

}  // namespace

MeshData BuildMesh(Mesh mesh, MeshDetail detail) {
    switch (mesh) {
        case Mesh::Box: return Box();
        case Mesh::Sphere: return Sphere(Cut(detail));
        case Mesh::Capsule: return Capsule(Cut(detail));
        case Mesh::Cylinder: return Cylinder(Cut(detail));
        case Mesh::Plane: return Plane();
    }
    return {};
}

}  // namespace sb::render
