// The unit primitives have the sizes the scene relies on and face outwards, so back-face
// culling never eats a visible side.
#include "platform/render/MeshGeometry.h"

#include <gtest/gtest.h>

#include "support/CaseNames.h"

namespace sb::render {
namespace {

// Eight cases, five shapes at full detail and the three round ones again at coarse detail, run
// through the same parameterised checks. Each check builds its mesh anew with BuildMesh, so no
// state passes between them. Together they fix a mesh's extent, its triangle winding and the
// direction and length of its normals. A last plain test compares index counts between the two
// detail levels.
struct Primitive {
    const char* name;
    Mesh mesh;
    glm::vec3 min, max;
    MeshDetail detail = MeshDetail::Full;
};
SB_PRINTABLE_CASE(Primitive)

class RenderMeshes : public ::testing::TestWithParam<Primitive> {};

TEST_P(RenderMeshes, HasItsUnitSize) {
    MeshData data = BuildMesh(GetParam().mesh, GetParam().detail);
    // The limits start inverted so that the first vertex replaces both; a mesh without vertices
    // keeps 1e9 and fails below.
    glm::vec3 min(1e9f), max(-1e9f);
    for (const MeshVertex& v : data.vertices) {
        min = glm::min(min, v.position);
        max = glm::max(max, v.position);
    }
    for (int axis = 0; axis < 3; ++axis) {
        // Both ends are compared, not just the width, so a mesh of the right size but off its
        // origin fails too.
        EXPECT_NEAR(min[axis], GetParam().min[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(max[axis], GetParam().max[axis], 1e-4f) << "axis " << axis;
    }
}

TEST_P(RenderMeshes, TrianglesWindOutwardsAndNormalsAreUnitLength) {
    MeshData data = BuildMesh(GetParam().mesh, GetParam().detail);
    ASSERT_FALSE(data.indices.empty());
    // With whole triples assured, i + 1 and i + 2 below stay inside the index list.
    ASSERT_EQ(data.indices.size() % 3, 0u);
    int wrongWay = 0;
    for (std::size_t i = 0; i < data.indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) ASSERT_LT(data.indices[i + k], data.vertices.size());
        const MeshVertex& a = data.vertices[data.indices[i]];
        const MeshVertex& b = data.vertices[data.indices[i + 1]];
        const MeshVertex& c = data.vertices[data.indices[i + 2]];
        // The cross product points to the side from which a, b, c run counter-clockwise. For a =
        // (0,0,0), b = (0,0,1), c = (1,0,0) it gives (0,1,0), so that triangle faces up.
        glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(face) < 1e-7f) continue;  // the sliver at a pole
        // On a round mesh the corner normals differ, so their sum stands for the triangle's
        // outward side. Zero counts as wrong as well.
        if (glm::dot(face, a.normal + b.normal + c.normal) <= 0.0f) ++wrongWay;
    }
    EXPECT_EQ(wrongWay, 0);
    for (const MeshVertex& v : data.vertices) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
}

TEST_P(RenderMeshes, NormalsPointAwayFromTheMiddle) {
    // The ground plane has no middle: it faces straight up, so it is seen from above.
    MeshData data = BuildMesh(GetParam().mesh, GetParam().detail);
    for (const MeshVertex& v : data.vertices) {
        // The plane's vertices all have y = 0, so the dot product would be 0 even with normals
        // pointing down; only the exact comparison catches that.
        if (GetParam().mesh == Mesh::Plane) EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
        else EXPECT_GE(glm::dot(v.normal, v.position), 0.0f);
    }
}

// Coarse cases carry the same limits as the full ones: a cut in detail must keep vertices at the
// outermost points.
INSTANTIATE_TEST_SUITE_P(RenderPrimitives, RenderMeshes,
                         ::testing::Values(Primitive{"Box", Mesh::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                                           Primitive{"Sphere", Mesh::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                                           Primitive{"Capsule", Mesh::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                           Primitive{"Cylinder", Mesh::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                           Primitive{"Plane", Mesh::Plane, {-5, 0, -5}, {5, 0, 5}},
                                           Primitive{"CoarseSphere", Mesh::Sphere, {-0.5f, -0.5f, -0.5f},
                                                     {0.5f, 0.5f, 0.5f}, MeshDetail::Coarse},
                                           Primitive{"CoarseCapsule", Mesh::Capsule, {-0.5f, -1, -0.5f},
                                                     {0.5f, 1, 0.5f}, MeshDetail::Coarse},
                                           Primitive{"CoarseCylinder", Mesh::Cylinder, {-0.5f, -1, -0.5f},
                                                     {0.5f, 1, 0.5f}, MeshDetail::Coarse}),
                         ::sb::testing::CaseName{});

// The coarse cut is what makes a shadow cheap: far fewer triangles for every round mesh.
TEST(RenderMeshDetail, RoundMeshesComeCoarseWithHalfTheirTrianglesOrFewer) {
    for (Mesh mesh : {Mesh::Sphere, Mesh::Capsule, Mesh::Cylinder}) {
        const std::size_t full = BuildMesh(mesh, MeshDetail::Full).indices.size();
        // Index counts stand in for triangle counts, at three indices per triangle in both.
        const std::size_t coarse = BuildMesh(mesh, MeshDetail::Coarse).indices.size();
        EXPECT_LE(coarse * 2, full) << "mesh " << static_cast<int>(mesh);
    }
    // A box has no roundness to give up, so both levels must match.
    EXPECT_EQ(BuildMesh(Mesh::Box, MeshDetail::Coarse).indices.size(), BuildMesh(Mesh::Box).indices.size());
}

}  // namespace
}  // namespace sb::render
