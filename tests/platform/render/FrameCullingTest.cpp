// What each pass keeps: the lit pass what the camera can see, the shadow pass what can throw a
// shadow into that view; and a figure's bounds are what the drawer culls it by.
#include "platform/render/FrameCulling.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace sb::render {
namespace {

// Standing at the origin, 10 m up, looking north (+z) and a little down; the sun shines from
// the south (travelling north) and steeply down.
FrameCulling Looking(bool shadows = true) {
    Camera camera;
    camera.position = {0, 10, 0};
    camera.rotation = glm::quat(glm::radians(glm::vec3(20, 0, 0)));
    camera.farPlane = 300;
    Lighting light;
    light.sunDirection = {0, -1, 0.5f};
    light.shadows = shadows;
    return FrameCulling(camera, light, 16.0f / 9.0f, ShadowFrustumSettings{});
}

struct Case {
    const char* name;
    glm::vec4 sphere;
    bool seen, castsIntoView;
};
SB_PRINTABLE_CASE(Case)

const Case kCases[] = {
    {"AheadOnTheStreet", {0, 1, 30, 1}, true, true},
    {"JustOffTheLeftEdgeButOverlapping", {-23, 1, 20, 3}, true, true},
    {"BehindTheCamera", {0, 1, -30, 1}, false, false},
    {"PastTheFarPlane", {0, 1, 400, 1}, false, false},
    {"FarOffToTheSide", {200, 1, 10, 1}, false, false},
    // A tower just behind the camera: unseen, but the northbound sun lays its shadow ahead.
    {"TallTowerBehindShadowsTheStreet", {0, 20, -6, 4}, false, true},
    // A low box the same distance behind: its short shadow stays behind the camera.
    {"LowBoxBehindKeepsItsShadow", {0, 0.5f, -25, 0.5f}, false, false},
};

class RenderFrameCulling : public ::testing::TestWithParam<Case> {};

TEST_P(RenderFrameCulling, KeepsWhatEachPassNeeds) {
    const Case& c = GetParam();
    const FrameCulling culling = Looking();
    EXPECT_EQ(culling.Keeps(CullPass::Lit, c.sphere), c.seen);
    EXPECT_EQ(culling.Keeps(CullPass::Shadow, c.sphere), c.castsIntoView);
    EXPECT_EQ(culling.Drawn(c.sphere), c.seen || c.castsIntoView);
}

INSTANTIATE_TEST_SUITE_P(Spheres, RenderFrameCulling, ::testing::ValuesIn(kCases),
                         ::sb::testing::CaseName{});

TEST(RenderFrameCullingDefaults, WithoutShadowsOnlyWhatIsSeenIsDrawn) {
    const FrameCulling culling = Looking(false);
    EXPECT_FALSE(culling.Drawn({0, 20, -6, 4}));
    EXPECT_TRUE(culling.Drawn({0, 1, 30, 1}));
}

TEST(RenderFrameCullingDefaults, AnUnboundedInstanceAndTheDefaultCullingKeepEverything) {
    const FrameCulling culling = Looking();
    EXPECT_TRUE(culling.Keeps(CullPass::Lit, MeshInstance{}.bounds));
    EXPECT_TRUE(culling.Keeps(CullPass::Shadow, MeshInstance{}.bounds));
    EXPECT_TRUE(FrameCulling{}.Keeps(CullPass::Lit, {0, 0, -1000, 1}));
    EXPECT_TRUE(FrameCulling{}.Keeps(CullPass::Shadow, {0, 0, -1000, 1}));
}

TEST(RenderFrameCullingDefaults, BoundingSphereHoldsATurnedStretchedBox) {
    const glm::mat4 model = glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(5, 2, 1)),
                                                   glm::radians(30.0f), glm::vec3(0, 1, 0)),
                                       glm::vec3(4, 10, 2));
    const glm::vec4 sphere = BoundingSphere(Mesh::Box, model);
    EXPECT_EQ(glm::vec3(sphere), glm::vec3(5, 2, 1));
    for (int corner = 0; corner < 8; ++corner) {
        glm::vec3 local(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
        EXPECT_LE(glm::distance(glm::vec3(model * glm::vec4(local, 1)), glm::vec3(sphere)), sphere.w + 1e-4f);
    }
    EXPECT_NEAR(sphere.w, 0.5f * std::sqrt(16.0f + 100.0f + 4.0f), 1e-4f) << "tight for an unsheared box";
}

}  // namespace
}  // namespace sb::render
