// The overhead camera: panning by keys and screen edges, zooming between two
// heights, stopping at the end of the level; and the build kit's screen and
// world mapping through the camera that the tiles and the node panel rely on.
#include "platform/packages/BuildManagerCamera.h"
#include "platform/render/Camera.h"
#include "support/CaseNames.h"
#include "towerdefense/CameraController.h"
#include "towerdefense/TowerDefenseFixture.h"

namespace sb {
namespace {

constexpr glm::vec2 kCentre{640, 360};
constexpr float kStep = 30.0f / 60.0f;  // one frame of panning at the default speed

class OverheadCamera : public testing::TowerDefenseTest {
protected:
    void SetUp() override {
        TowerDefenseTest::SetUp();
        rig = &Make("Main Camera");
        rig->transform().SetPosition({0, 40, 0});
        controller = &rig->AddComponent<CameraController>();
        PointAt(kCentre);
    }
    static void PointAt(glm::vec2 at) { Input::QueuePointer(at, Input::PointerAction::Move); }
    glm::vec3 At() const { return rig->transform().Position(); }

    GameObject* rig = nullptr;
    CameraController* controller = nullptr;
};

struct PanCase {
    const char* key;     // held, or null
    glm::vec2 pointer;   // window pixels from the top-left corner
    glm::vec3 perFrame;  // movement in one frame
};
SB_PRINTABLE_CASE(PanCase)

class Panning : public OverheadCamera, public ::testing::WithParamInterface<PanCase> {};

TEST_P(Panning, MovesByKeysAndByThePointerAtTheScreenEdges) {
    const PanCase c = GetParam();
    if (c.key) Input::QueueKey(c.key, true);
    PointAt(c.pointer);
    Frames(1);
    const glm::vec3 before = At();
    Frames(1);
    const glm::vec3 moved = At() - before;
    EXPECT_NEAR(moved.x, c.perFrame.x, 1e-4f);
    EXPECT_NEAR(moved.y, c.perFrame.y, 1e-4f);
    EXPECT_NEAR(moved.z, c.perFrame.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Panning,
    ::testing::Values(PanCase{nullptr, kCentre, {0, 0, 0}}, PanCase{"W", kCentre, {0, 0, kStep}},
                      PanCase{"S", kCentre, {0, 0, -kStep}}, PanCase{"D", kCentre, {kStep, 0, 0}},
                      PanCase{"A", kCentre, {-kStep, 0, 0}},
                      // The top edge is the far side of the level, the bottom edge the near one.
                      PanCase{nullptr, {640, 5}, {0, 0, kStep}}, PanCase{nullptr, {640, 715}, {0, 0, -kStep}},
                      PanCase{nullptr, {1275, 360}, {kStep, 0, 0}}, PanCase{nullptr, {10, 360}, {-kStep, 0, 0}},
                      PanCase{nullptr, {11, 360}, {0, 0, 0}},
                      // A corner pans two ways at once.
                      PanCase{nullptr, {0, 0}, {-kStep, 0, kStep}}, PanCase{nullptr, {1280, 720}, {kStep, 0, -kStep}},
                      // A key and its own edge do not add up.
                      PanCase{"W", {640, 0}, {0, 0, kStep}}), ::sb::testing::CaseName{});

struct ZoomCase {
    float startY;
    float scroll;  // wheel movement per frame, away from the player positive
    int frames;
    float endY;
};
SB_PRINTABLE_CASE(ZoomCase)

class Zooming : public OverheadCamera, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(Zooming, StaysBetweenTheLowestAndHighestHeights) {
    const ZoomCase c = GetParam();
    rig->transform().SetPosition({3, c.startY, -7});
    Input::SetAxis(CameraController::kScrollAxis, c.scroll);
    Frames(c.frames);
    Input::SetAxis(CameraController::kScrollAxis, NAN);
    EXPECT_NEAR(At().y, c.endY, 1e-3f);
    EXPECT_EQ(At().x, 3.0f);
    EXPECT_EQ(At().z, -7.0f);
}

INSTANTIATE_TEST_SUITE_P(Wheel, Zooming,
                         ::testing::Values(ZoomCase{40, 0.01f, 1, 40 - 0.01f * 1000 * 5 / 60},
                                           ZoomCase{40, -0.01f, 3, 40 + 3 * 0.01f * 1000 * 5 / 60},
                                           ZoomCase{40, 50, 1, 10}, ZoomCase{40, -50, 1, 80},
                                           ZoomCase{40, 0.1f, 120, 10}, ZoomCase{5, 0, 1, 10},
                                           ZoomCase{95, 0, 1, 80}), ::sb::testing::CaseName{});

TEST_F(OverheadCamera, StopsForGoodOnceTheLevelIsOver) {
    Frames(1);
    GameManager::GameIsOver = true;
    Input::QueueKey("W", true);
    Input::SetAxis(CameraController::kScrollAxis, 1);
    const glm::vec3 before = At();
    Frames(5);
    GameManager::GameIsOver = false;
    Frames(5);
    Input::SetAxis(CameraController::kScrollAxis, NAN);
    EXPECT_EQ(At(), before);
    EXPECT_FALSE(controller->enabled());
}

// ---- screen and world through the camera ---------------------------------------

struct ViewCase {
    glm::vec3 cameraAt;
    glm::vec3 cameraEuler;
    glm::vec3 world;
};
SB_PRINTABLE_CASE(ViewCase)

class ScreenMapping : public testing::TowerDefenseTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ScreenMapping, APointOnScreenLooksBackAtTheWorldPointShownThere) {
    GameObject& view = Make("Main Camera");
    view.transform().SetPosition(GetParam().cameraAt);
    view.transform().SetEulerAngles(GetParam().cameraEuler);
    view.AddComponent<Camera>();
    glm::vec2 onScreen;
    ASSERT_TRUE(BuildCamera::WorldToScreenPoint(GetParam().world, onScreen));
    BuildCamera::Ray ray;
    ASSERT_TRUE(BuildCamera::ScreenPointToRay(onScreen, ray));
    const glm::vec3 toPoint = GetParam().world - ray.origin;
    const float along = glm::dot(toPoint, ray.direction);
    EXPECT_NEAR(glm::length(toPoint - ray.direction * along), 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Views, ScreenMapping,
                         ::testing::Values(ViewCase{{0, 20, -20}, {45, 0, 0}, {0, 0, 0}},
                                           ViewCase{{0, 20, -20}, {45, 0, 0}, {12, 0, 6}},
                                           ViewCase{{5, 48, -36}, {55, 10, 0}, {-20, 1, 15}},
                                           ViewCase{{0, 1, 0}, {0, 0, 0}, {2, 3, 10}}),
                         ::sb::testing::CaseName{});

TEST_F(OverheadCamera, WhatTheCameraLooksAtSitsInTheMiddleOfTheScreenAndWhatIsBehindItNowhere) {
    rig->transform().SetEulerAngles({90, 0, 0});
    rig->AddComponent<Camera>();
    glm::vec2 onScreen;
    ASSERT_TRUE(BuildCamera::WorldToScreenPoint({0, 0, 0}, onScreen));
    EXPECT_NEAR(onScreen.x, 640, 1e-3f);
    EXPECT_NEAR(onScreen.y, 360, 1e-3f);
    ASSERT_TRUE(BuildCamera::WorldToScreenPoint({0, 0, 10}, onScreen));
    EXPECT_LT(onScreen.y, 360);  // further away is higher up the screen
    EXPECT_FALSE(BuildCamera::WorldToScreenPoint({0, 80, 0}, onScreen));
}

}  // namespace
}  // namespace sb
