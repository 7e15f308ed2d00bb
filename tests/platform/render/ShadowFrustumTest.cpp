// The sun's shadow box covers the ground around where the camera looks, catches tall casters
// up-sun, and moves in whole texels so shadow edges do not crawl.
#include "platform/render/ShadowFrustum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace sb::render {
namespace {

// Tests a world point against the cube from -1 to 1 that the shadow matrix maps its box to. There
// is no division by w, which is right for an orthographic projection, where w stays 1.
bool Inside(const glm::mat4& shadow, glm::vec3 world) {
    glm::vec3 p = glm::vec3(shadow * glm::vec4(world, 1.0f));
    return std::abs(p.x) <= 1.0f && std::abs(p.y) <= 1.0f && std::abs(p.z) <= 1.0f;
}

Camera FollowCamera() {
    Camera camera;
    camera.position = {100, 15, 40};
    // The angles are degrees turned into radians. Pitching by 25 about x tips the forward axis,
    // +z, towards the ground, and 60 about y turns it sideways.
    camera.rotation = glm::quat(glm::radians(glm::vec3(25, 60, 0)));
    return camera;
}

TEST(RenderShadowFrustum, CoversTheGroundAheadOfTheCameraButNotFarAway) {
    ShadowFrustumSettings settings;
    Camera camera = FollowCamera();
    glm::mat4 shadow = ShadowViewProjection(camera, {0.3f, -1, 0.4f}, settings);
    glm::vec3 forward = camera.rotation * glm::vec3(0, 0, 1);
    // Dropping y leaves a horizontal length of cos 25°, about 0.91, so the point is some 13.6
    // units ahead and not the full 15.
    glm::vec3 groundAhead = camera.position + glm::vec3(forward.x, 0, forward.z) * 15.0f;
    groundAhead.y = 0;
    EXPECT_TRUE(Inside(shadow, groundAhead));
    EXPECT_TRUE(Inside(shadow, {camera.position.x, 0, camera.position.z})) << "under the camera";
    EXPECT_FALSE(Inside(shadow, camera.position + glm::vec3(300, 0, 300)));
}

TEST(RenderShadowFrustum, CatchesATallBuildingUpSun) {
    // A rooftop 60 m up, standing where its shadow falls into the covered area, still casts.
    Camera camera = FollowCamera();
    glm::vec3 sun = glm::normalize(glm::vec3(0.3f, -1, 0.4f));
    glm::mat4 shadow = ShadowViewProjection(camera, sun);
    glm::vec3 shadowSpot = camera.position + camera.rotation * glm::vec3(0, 0, 20);
    shadowSpot.y = 0;
    // Goes back along the sun's ray from the ground until the height is 60. For this sun the roof
    // stands at the shadow spot plus (-18, 60, -24), so the box must reach far enough towards the
    // sun to hold it.
    glm::vec3 roof = shadowSpot - sun * (60.0f / -sun.y);
    EXPECT_TRUE(Inside(shadow, roof));
}

TEST(RenderShadowFrustum, MovesInWholeTexels) {
    ShadowFrustumSettings settings;
    Camera camera = FollowCamera();
    glm::vec3 sun(0.3f, -1, 0.4f);
    // The post stays put in the world, so a change in its shadow map position comes from the box
    // moving with the camera.
    const glm::vec3 post(110, 0, 50);
    glm::vec3 before = glm::vec3(ShadowViewProjection(camera, sun, settings) * glm::vec4(post, 1.0f));
    for (float step : {0.01f, 0.173f, 0.5f, 2.37f}) {
        Camera moved = camera;
        moved.position += glm::vec3(step, 0, step * 0.5f);
        glm::vec3 after = glm::vec3(ShadowViewProjection(moved, sun, settings) * glm::vec4(post, 1.0f));
        // The map spans -1 to 1, a width of 2, across mapSize texels. A shift of 2 / mapSize is
        // therefore exactly one texel.
        float texels = (after.x - before.x) * settings.mapSize / 2.0f;
        EXPECT_NEAR(texels, std::round(texels), 0.02f) << "step " << step;
    }
}

TEST(RenderShadowFrustum, SunWithoutDirectionShinesStraightDown) {
    // A zero vector cannot be normalised, as that divides zero by zero, so a fixed direction takes
    // its place.
    EXPECT_EQ(SunTravelDirection({0, 0, 0}), glm::vec3(0, -1, 0));
    glm::mat4 shadow = ShadowViewProjection(FollowCamera(), {0, 0, 0});
    // Looking straight down is a special case for a view matrix: with y as its up vector the cross
    // product is zero and the entries become NaN. Hence the check of all sixteen.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_TRUE(std::isfinite(shadow[c][r]));
}

}  // namespace
}  // namespace sb::render
