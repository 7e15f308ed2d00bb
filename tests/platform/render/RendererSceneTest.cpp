// The 3D pass as a player sees it: what is in front of the camera shows in its colour, light,
// shadow and fog change it, and nothing is drawn that the list does not hold.
#include "RenderFixture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace sb::render {
namespace {

using testing::Brightness;
using testing::Image;
using testing::Near;

class RenderScene : public testing::RenderFixture {
protected:
    static MeshInstance BoxAt(glm::vec3 position, glm::vec3 size, glm::vec4 colour) {
        glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.0f), position), size);
        return {Mesh::Box, model, colour};
    }
};

TEST_F(RenderScene, RedBoxAheadFillsTheCentreAndSkyTheCorners) {
    DrawList list = PlainScene();
    list.lighting.ambient = 1.0f;
    list.lighting.sunColour = glm::vec3(0.0f);
    list.meshes.push_back(BoxAt({0, 0, 5}, glm::vec3(1.5f), {1, 0, 0, 1}));
    Image image = Draw(list);

    const glm::vec4 centre = image.At(48, 32);
    EXPECT_GT(centre.r, 0.75f) << "centre is not red";
    EXPECT_LT(glm::max(centre.g, centre.b), 0.03f) << "centre is not red";
    for (glm::ivec2 corner : {glm::ivec2(0, 0), glm::ivec2(95, 0), glm::ivec2(0, 63), glm::ivec2(95, 63)})
        EXPECT_TRUE(Near(image.At(corner.x, corner.y), list.lighting.skyColour)) << corner.x << "," << corner.y;
}

TEST_F(RenderScene, CameraRotationDecidesWhatIsAhead) {
    // Turned to face +x, the camera sees a box there and not the one along +z.
    DrawList list = PlainScene();
    list.lighting.ambient = 1.0f;
    list.camera.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    list.meshes.push_back(BoxAt({5, 0, 0}, glm::vec3(1.5f), {0, 1, 0, 1}));
    list.meshes.push_back(BoxAt({0, 0, 5}, glm::vec3(1.5f), {1, 0, 0, 1}));
    Image image = Draw(list);
    EXPECT_GT(image.At(48, 32).g, 0.75f);
    EXPECT_LT(image.At(48, 32).r, 0.03f);
}

TEST_F(RenderScene, DrawsExactlyWhatTheListHolds) {
    DrawList list = PlainScene();
    list.meshes.push_back(BoxAt({0, 0, 5}, glm::vec3(1.5f), {1, 0, 0, 1}));
    list.ui.push_back(UiRect{{0, 0}, {20, 20}, {0, 1, 0, 1}});
    Image before = Draw(list);
    ASSERT_FALSE(Near(before.At(48, 32), list.lighting.skyColour));
    ASSERT_TRUE(Near(before.At(5, 5), {0, 1, 0}));

    // The same renderer next frame, with the box and the rect no longer listed.
    list.Clear();
    Image after = Draw(list);
    EXPECT_TRUE(Near(after.At(48, 32), list.lighting.skyColour));
    EXPECT_TRUE(Near(after.At(5, 5), list.lighting.skyColour));
}

TEST_F(RenderScene, FaceTowardsTheSunIsBrighterThanFaceAway) {
    // The sunlight travels along +x: a box's -x face is lit, its +x face only gets ambient.
    DrawList list = PlainScene();
    list.lighting.sunDirection = {1, 0, 0};
    list.lighting.sunColour = glm::vec3(1.0f);
    list.lighting.ambient = 0.2f;
    list.meshes.push_back(BoxAt({5, 0, 0}, glm::vec3(1.5f), {1, 1, 1, 1}));
    list.camera.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));  // from -x, along +x
    Image sunnySide = Draw(list);
    list.camera.position = {10, 0, 0};
    list.camera.rotation = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0));  // from +x, along -x
    Image shadySide = Draw(list);
    list.lighting.sunColour = glm::vec3(0.0f);
    Image sunless = Draw(list);

    EXPECT_GT(Brightness(sunnySide.At(48, 32)), 0.8f);
    EXPECT_LT(Brightness(shadySide.At(48, 32)), Brightness(sunnySide.At(48, 32)) - 0.25f);
    EXPECT_NEAR(Brightness(shadySide.At(48, 32)), Brightness(sunless.At(48, 32)), 0.01f) << "more than ambient";
}

TEST_F(RenderScene, FloatingBoxShadowsTheGround) {
    // Looking straight down from 12 m at the ground.  The sun comes in at 45 degrees along +x,
    // so a box hovering 3 m up at x = -3 throws its shadow onto the ground around x = 0, the
    // middle of the picture, while the box itself shows further left.
    DrawList list = PlainScene();
    list.lighting.sunDirection = {1, -1, 0};
    list.lighting.sunColour = glm::vec3(0.8f);
    list.lighting.ambient = 0.2f;
    list.camera.position = {0, 12, 0};
    list.camera.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    list.meshes.push_back({Mesh::Plane, glm::scale(glm::mat4(1.0f), glm::vec3(4.0f)), {1, 1, 1, 1}});
    list.meshes.push_back(BoxAt({-3, 3, 0}, {2, 0.5f, 2}, {1, 1, 1, 1}));

    list.lighting.shadows = true;
    Image shadowed = Draw(list, {128, 128});
    list.lighting.shadows = false;
    Image unshadowed = Draw(list, {128, 128});
    list.lighting.sunColour = glm::vec3(0.0f);
    Image sunless = Draw(list, {128, 128});

    const glm::ivec2 underShadow{64, 64}, openGround{110, 64};
    const float ambientOnly = Brightness(sunless.At(underShadow.x, underShadow.y));
    EXPECT_NEAR(Brightness(shadowed.At(underShadow.x, underShadow.y)), ambientOnly, 0.03f);
    EXPECT_GT(Brightness(shadowed.At(openGround.x, openGround.y)), ambientOnly + 0.25f);
    EXPECT_NEAR(Brightness(unshadowed.At(underShadow.x, underShadow.y)),
                Brightness(unshadowed.At(openGround.x, openGround.y)), 0.02f);
}

// At the default quality building walls and roofs take no shadow (a third of the picture,
// seldom shaded across wide streets) while the street does; at high quality both do.  The
// receiver here is a building's roof under a box floating over it, seen from above.
TEST_F(RenderScene, BuildingsTakeShadowsOnlyAtHighQuality) {
    DrawList list = PlainScene();
    list.lighting.sunDirection = {1, -1, 0};
    list.lighting.sunColour = glm::vec3(0.8f);
    list.lighting.ambient = 0.2f;
    list.lighting.shadows = true;
    list.camera.position = {0, 14, 0};
    list.camera.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    MeshInstance roof = BoxAt({0, 1, 0}, {40, 2, 40}, {1, 1, 1, 1});
    roof.surface = Surface::Facade;
    list.meshes.push_back(roof);
    list.meshes.push_back(BoxAt({-3, 5, 0}, {2, 0.5f, 2}, {1, 1, 1, 1}));

    const glm::ivec2 underShadow{64, 64}, openRoof{110, 64};
    auto shade = [&](const Image& image) {
        return Brightness(image.At(openRoof.x, openRoof.y)) - Brightness(image.At(underShadow.x, underShadow.y));
    };
    ASSERT_TRUE(renderer().SetShadowQuality(ShadowQuality::High));
    const float shadeAtHigh = shade(Draw(list, {128, 128}));
    ASSERT_TRUE(renderer().SetShadowQuality(ShadowQuality::Low));
    const float shadeAtLow = shade(Draw(list, {128, 128}));
    EXPECT_GT(shadeAtHigh, 0.2f);
    EXPECT_NEAR(shadeAtLow, 0.0f, 0.02f);
}

TEST_F(RenderScene, FogHidesWhatLiesBeyondItsEnd) {
    DrawList list = PlainScene();
    list.lighting.fogColour = {0.9f, 0.9f, 0.9f};
    list.lighting.fogStart = 10;
    list.lighting.fogEnd = 20;
    list.meshes.push_back(BoxAt({0, 0, 5}, glm::vec3(1.5f), {0, 0, 1, 1}));
    list.meshes.push_back(BoxAt({20, 0, 40}, glm::vec3(12.0f), {0, 0, 1, 1}));
    Image image = Draw(list);

    EXPECT_FALSE(Near(image.At(48, 32), list.lighting.fogColour, 0.2f)) << "a near box is not fogged";
    EXPECT_TRUE(Near(image.At(80, 32), list.lighting.fogColour)) << "a box past the fog's end is all fog";
}

// The blood screen at full strength: the edges run red, the middle a player aims at reads as
// it would without it (its mean colour within a tenth), and the UI still draws on top.
TEST_F(RenderScene, OverlayTintsTheEdgesAndLeavesTheMiddleClear) {
    const glm::ivec2 size{1280, 720};
    DrawList list = PlainScene();
    list.lighting.skyColour = {0.3f, 0.5f, 0.7f};
    list.meshes.push_back(BoxAt({0, 0, 5}, glm::vec3(2.0f), {0.9f, 0.8f, 0.2f, 1}));
    list.ui.push_back(UiRect{{0, 0}, {10, 10}, {0, 1, 0, 1}});
    const Image clear = Draw(list, size);
    list.overlay.colour = {0.6f, 0, 0, 0.8f};
    const Image tinted = Draw(list, size);

    auto middleMean = [&](const Image& image) {
        glm::vec3 sum{0};
        for (int y = size.y / 2 - 150; y < size.y / 2 + 150; ++y)
            for (int x = size.x / 2 - 200; x < size.x / 2 + 200; ++x) sum += glm::vec3(image.At(x, y));
        return sum / (400.0f * 300.0f);
    };
    const glm::vec3 before = middleMean(clear), after = middleMean(tinted);
    EXPECT_LT(glm::length(after - before), 0.1f * glm::length(before));
    EXPECT_GT(tinted.At(640, 716).r - clear.At(640, 716).r, 0.2f) << "the bottom edge runs red";
    EXPECT_LT(tinted.At(640, 716).b, clear.At(640, 716).b - 0.3f);
    EXPECT_TRUE(Near(tinted.At(5, 5), {0, 1, 0})) << "UI draws over the tint";
}

TEST_F(RenderScene, ViewportWithoutAreaDrawsNothing) {
    DrawList list = PlainScene();
    list.meshes.push_back(BoxAt({0, 0, 5}, glm::vec3(1.5f), {1, 0, 0, 1}));
    renderer().Draw(list, {0, 64});
    EXPECT_EQ(renderer().Stats().drawCalls, 0);
    EXPECT_EQ(renderer().Stats().triangles, 0);
}

}  // namespace
}  // namespace sb::render
