// The camera convention: what lies along the camera's +z is in the middle of the screen, its
// +x on the right and its +y at the top, however the camera is turned.
#include "platform/render/CameraMatrices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "support/CaseNames.h"

namespace sb::render {
namespace {

// Projects world points through a turned camera and checks where they land in normalised device
// coordinates, where x and y run from -1 to 1 across the screen. The fixture supplies the turned
// camera and the projection step, and its tests pick points relative to that camera, so the same
// expectation holds for each turn. Separate tests feed degenerate settings and compare the
// computed lower edge of the sky with worked heights.
struct Turn {
    const char* name;
    glm::vec3 eulerDegrees;
};
SB_PRINTABLE_CASE(Turn)

class RenderCamera : public ::testing::TestWithParam<Turn> {
protected:
    Camera TurnedCamera() const {
        Camera camera;
        // Off the origin, so a view matrix that dropped or misordered the translation would fail.
        camera.position = {3, 7, -2};
        camera.rotation = glm::quat(glm::radians(GetParam().eulerDegrees));
        return camera;
    }

    // Normalised device coordinates of a world point; z outside -1..1 is clipped.
    static glm::vec3 OnScreen(const Camera& camera, glm::vec3 world) {
        // The view matrix acts first, then the projection. The w of 1 makes the value a point, so
        // the camera's position counts.
        glm::vec4 clip = ProjectionMatrix(camera, 16.0f / 9.0f) * ViewMatrix(camera) * glm::vec4(world, 1.0f);
        // Dividing by a negative w would mirror a point behind the camera into plausible
        // coordinates.
        EXPECT_GT(clip.w, 0.0f) << "point is behind the camera";
        return glm::vec3(clip) / clip.w;
    }
};

TEST_P(RenderCamera, PointAheadIsAtTheScreenCentre) {
    Camera camera = TurnedCamera();
    glm::vec3 ndc = OnScreen(camera, camera.position + CameraForward(camera) * 5.0f);
    EXPECT_NEAR(ndc.x, 0.0f, 1e-4f);
    EXPECT_NEAR(ndc.y, 0.0f, 1e-4f);
    EXPECT_GT(ndc.z, -1.0f);
    EXPECT_LT(ndc.z, 1.0f);
}

TEST_P(RenderCamera, CameraRightIsScreenRightAndCameraUpIsScreenUp) {
    Camera camera = TurnedCamera();
    glm::vec3 ahead = camera.position + CameraForward(camera) * 5.0f;
    // Rotated without the position, the axes are pure directions; adding one to the point ahead
    // moves it sideways at unchanged depth.
    glm::vec3 right = camera.rotation * glm::vec3(1, 0, 0);
    glm::vec3 up = camera.rotation * glm::vec3(0, 1, 0);
    glm::vec3 toTheRight = OnScreen(camera, ahead + right);
    glm::vec3 above = OnScreen(camera, ahead + up);
    EXPECT_GT(toTheRight.x, 0.1f);
    EXPECT_NEAR(toTheRight.y, 0.0f, 1e-4f);
    EXPECT_GT(above.y, 0.1f);
    EXPECT_NEAR(above.x, 0.0f, 1e-4f);
}

TEST_P(RenderCamera, NearerPointsHaveSmallerDepth) {
    Camera camera = TurnedCamera();
    glm::vec3 forward = CameraForward(camera);
    // Depth after the division by w is not linear in distance, so only the order is compared.
    EXPECT_LT(OnScreen(camera, camera.position + forward * 2.0f).z,
              OnScreen(camera, camera.position + forward * 50.0f).z);
}

INSTANTIATE_TEST_SUITE_P(RenderTurns, RenderCamera,
                         ::testing::Values(Turn{"straight", {0, 0, 0}}, Turn{"yawRight", {0, 90, 0}},
                                           Turn{"lookingBack", {0, 180, 0}}, Turn{"lookingDown", {60, 0, 0}},
                                           Turn{"followCamera", {25, -140, 0}}, Turn{"rolled", {10, 30, 45}}),
                         ::sb::testing::CaseName{});

TEST(RenderCameraLimits, CarelessCameraStillProjectsFinitely) {
    Camera camera;
    // An all-zero quaternion describes no rotation and cannot be normalised; the last check
    // expects it to act as no turn.
    camera.rotation = glm::quat(0, 0, 0, 0);
    camera.nearPlane = 0;
    camera.farPlane = -1;
    camera.fieldOfView = 0;
    glm::mat4 m = ProjectionMatrix(camera, 0.0f) * ViewMatrix(camera);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_TRUE(std::isfinite(m[c][r])) << c << "," << r;
    EXPECT_EQ(CameraForward(camera), glm::vec3(0, 0, 1));
}

// Where the sky can begin on screen: the horizon of a 60-degree camera is tan(pitch)/tan(30)
// above the middle, and a rolled camera's tilted horizon counts at its lower end.
struct Horizon {
    const char* name;
    glm::vec3 eulerDegrees;
    // Runs from -1 at the bottom edge to 1 at the top, and a horizon beyond an edge is held to
    // that edge.
    float lowestSky;
};
SB_PRINTABLE_CASE(Horizon)

class RenderSkyFloor : public ::testing::TestWithParam<Horizon> {};

TEST_P(RenderSkyFloor, SkyBeginsAtTheHorizonsLowestPoint) {
    Camera camera;
    camera.position = {4, 11, -10};
    camera.rotation = glm::quat(glm::radians(GetParam().eulerDegrees));
    const glm::mat4 viewProjection = ProjectionMatrix(camera, 16.0f / 9.0f) * ViewMatrix(camera);
    EXPECT_NEAR(LowestSkyOnScreen(glm::inverse(viewProjection)), GetParam().lowestSky, 2e-3f);
}

// Pitch 24 gives 0.4452 / 0.5774 = 0.7712. Pitch 40 gives 1.45, held to 1, and -45 gives -1.73,
// held to -1. Roll 10 lowers one end by tan(10) * 16/9 = 0.3135. Straight down there is no
// horizon, and -1 counts the whole screen as possible sky.
INSTANTIATE_TEST_SUITE_P(
    RenderHorizons, RenderSkyFloor,
    ::testing::Values(Horizon{"level", {0, 0, 0}, 0.0f}, Horizon{"followCamera", {24, 0, 0}, 0.7712f},
                      Horizon{"turnedFollowCamera", {24, -140, 0}, 0.7712f}, Horizon{"lookingUp", {-45, 0, 0}, -1.0f},
                      Horizon{"downAtTheStreet", {40, 0, 0}, 1.0f}, Horizon{"rolled", {0, 0, 10}, -0.3135f},
                      Horizon{"straightDown", {90, 0, 0}, -1.0f}),
    ::sb::testing::CaseName{});

}  // namespace
}  // namespace sb::render

namespace sb {
namespace {

// A camera with a floor on how much it shows across: wide screens see its own view, narrow
// ones open it up and down until the floor is met, never past a hundred degrees.
struct ViewCase {
    const char* name;
    float aspect;
    float minAcross;
    float vertical;  // expected
};
SB_PRINTABLE_CASE(ViewCase)

class CameraFieldOfView : public ::testing::TestWithParam<ViewCase> {};

TEST_P(CameraFieldOfView, OpensUpOnlyWhereTheScreenIsTooNarrow) {
    Engine::Reset();
    Camera& camera = Engine::Get().CreateObject("Eye").AddComponent<Camera>();
    camera.fieldOfView = 60;
    camera.minHorizontalFieldOfView = GetParam().minAcross;
    const float vertical = camera.VerticalFieldOfView(GetParam().aspect);
    EXPECT_NEAR(vertical, GetParam().vertical, 0.05f);
    const float across = glm::degrees(2 * std::atan(std::tan(glm::radians(vertical) / 2) * GetParam().aspect));
    if (vertical < 99.9f && GetParam().aspect > 0) {
        EXPECT_GE(across, GetParam().minAcross - 0.05f);
    }
    Engine::Reset();
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraFieldOfView,
                         ::testing::Values(ViewCase{"WideKeepsItsView", 16.0f / 9, 66, 60},
                                           ViewCase{"NoFloorKeepsItsView", 9.0f / 16, 0, 60},
                                           ViewCase{"PortraitOpensUp", 9.0f / 16, 50, 79.3f},
                                           ViewCase{"VeryNarrowStopsAtAHundred", 0.2f, 66, 100},
                                           ViewCase{"NoAreaKeepsItsView", 0, 66, 60}),
                         testing::CaseName{});

}  // namespace
}  // namespace sb
