// The follow camera: its glide factors, the heading taking the shorter way
// round, and how it finds, keeps and frames its target.
#include "cameras/SmooothCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "support/CaseNames.h"
#include "support/EngineFixture.h"

namespace sb {
namespace {

// Checks the follow camera at two levels. The two static helpers, DampFactor and LerpAngle, run
// over tables of plain numbers with no scene. The fixture then builds a camera and "CamLookAt"
// objects in an engine and steps frames before reading the camera's transform. The expected
// numbers there assume the rig's default settings and frames of 1/60 second.
struct DampCase {
    float rate, dt, factor;
};
SB_PRINTABLE_CASE(DampCase)

class DampFactorTest : public ::testing::TestWithParam<DampCase> {};

TEST_P(DampFactorTest, FactorIsRateTimesFrameTimeWithinZeroAndOne) {
    EXPECT_NEAR(SmooothCamera::DampFactor(GetParam().rate, GetParam().dt), GetParam().factor, 1e-6);
}

// The factor is the product held to 0..1: 3 × 1/60 gives 0.05, 10 × 1 would be 10 and is cut to 1,
// and -1 × 0.1 is raised to 0.
INSTANTIATE_TEST_SUITE_P(Cases, DampFactorTest,
                         ::testing::Values(DampCase{3, 1.0f / 60, 0.05f}, DampCase{2, 0.25f, 0.5f},
                                           DampCase{3, 1.0f / 3, 1.0f}, DampCase{2, 0.5f, 1.0f},
                                           DampCase{10, 1, 1.0f}, DampCase{0, 0.1f, 0.0f},
                                           DampCase{-1, 0.1f, 0.0f}), ::sb::testing::CaseName{});

struct ArcCase {
    float from, to, t, expected;  // expected heading, compared modulo 360
};
SB_PRINTABLE_CASE(ArcCase)

class LerpAngleTest : public ::testing::TestWithParam<ArcCase> {};

TEST_P(LerpAngleTest, HeadingGoesTheShorterWayRound) {
    const ArcCase c = GetParam();
    const float got = SmooothCamera::LerpAngle(c.from, c.to, c.t);
    // The remainder brings the difference into -180..180, so an answer of 360 matches an expected
    // 0.
    EXPECT_NEAR(std::remainder(got - c.expected, 360.0f), 0.0f, 1e-3) << got;
}

// From 0 to 190 the shorter way is -170, so halfway is -85, which is 275. From 30 to 750 is two
// whole turns, so the heading stays at 30.
INSTANTIATE_TEST_SUITE_P(Cases, LerpAngleTest,
                         ::testing::Values(ArcCase{350, 10, 0.5f, 0}, ArcCase{10, 350, 0.5f, 0},
                                           ArcCase{90, 180, 0.5f, 135}, ArcCase{0, 190, 1, 190},
                                           ArcCase{0, 190, 0.5f, 275}, ArcCase{170, -170, 0.5f, 180},
                                           ArcCase{30, 30 + 720, 0.5f, 30}, ArcCase{45, 300, 0, 45}),
                         ::sb::testing::CaseName{});

class SmooothCameraTest : public testing::EngineTest {
protected:
    SmooothCamera& MakeRig() {
        SmooothCamera& rig = Make("Main Camera").AddComponent<SmooothCamera>();
        return rig;
    }
    static GameObject& MakeLookAt(glm::vec3 at, float yaw = 0) {
        GameObject& o = Make("CamLookAt");
        o.transform().SetPosition(at);
        o.transform().SetEulerAngles({0, yaw, 0});
        return o;
    }
    static float Yaw(const Transform& t) { return t.EulerAngles().y; }
};

TEST_F(SmooothCameraTest, SitsBehindTheTargetAndRisesTowardItsHeight) {
    MakeLookAt({0, 1, 0});
    SmooothCamera& rig = MakeRig();
    Frames(1);
    const glm::vec3 at = rig.transform().Position();
    EXPECT_NEAR(at.x, 0, 1e-4);
    EXPECT_NEAR(at.z, -10, 1e-4);  // distance behind, without lag
    // The camera starts at height 0 and its goal is 6, so one frame at rate 2 covers 2/60 of the
    // way, which is 0.2.
    EXPECT_NEAR(at.y, 6 * (2.0f / 60), 1e-4);  // a share of the way up to 1 + 5
    RunSeconds(10);
    EXPECT_NEAR(rig.transform().Position().y, 6, 1e-3);
}

TEST_F(SmooothCameraTest, LooksAtItsTarget) {
    MakeLookAt({3, 0, 4});
    SmooothCamera& rig = MakeRig();
    RunSeconds(5);
    const Transform& t = rig.transform();
    const glm::vec3 toTarget = glm::normalize(glm::vec3(3, 0, 4) - t.Position());
    // A dot product above 0.9999 allows an error of less than one degree.
    EXPECT_GT(glm::dot(t.Forward(), toTarget), 0.9999f);
}

TEST_F(SmooothCameraTest, TargetTurningPastHalfACircleIsFollowedTheShortWay) {
    GameObject& look = MakeLookAt({0, 0, 0}, 0);
    SmooothCamera& rig = MakeRig();
    RunSeconds(3);
    look.transform().SetEulerAngles({0, 350, 0});  // ten degrees to the left
    Frames(1);
    const float yaw = Yaw(rig.transform());
    // Going the long way would leave the yaw a little above 0 after one frame, so this bound tells
    // the two directions apart.
    EXPECT_GT(yaw, 340.0f);
    EXPECT_LT(yaw, 360.0f);
    RunSeconds(5);
    EXPECT_NEAR(std::remainder(Yaw(rig.transform()) - 350.0f, 360.0f), 0.0f, 0.01f);
}

TEST_F(SmooothCameraTest, TargetSetByTheSceneIsNeverReplaced) {
    GameObject& chosen = Make("Chosen");
    chosen.transform().SetPosition({20, 0, 0});
    MakeLookAt({0, 0, 0});
    SmooothCamera& rig = MakeRig();
    // Set before the first frame, while a "CamLookAt" is also present, so a search that ignored
    // the chosen target would show.
    rig.target = &chosen;
    Frames(1);
    EXPECT_EQ(rig.target.Get(), &chosen);
    EXPECT_NEAR(rig.transform().Position().x, 20, 1e-4);
}

TEST_F(SmooothCameraTest, WithoutATargetTheCameraStaysWhereItIs) {
    SmooothCamera& rig = MakeRig();
    rig.transform().SetPosition({1, 2, 3});
    Frames(10);
    EXPECT_EQ(rig.transform().Position(), glm::vec3(1, 2, 3));
}

TEST_F(SmooothCameraTest, LostTargetIsFoundAgainInANewCamLookAt) {
    GameObject& first = MakeLookAt({0, 0, 0});
    SmooothCamera& rig = MakeRig();
    Frames(1);
    Destroy(&first);
    // Lets the camera run a frame with its target gone and nothing to replace it.
    Frames(1);
    GameObject& second = MakeLookAt({50, 0, 0});
    Frames(1);
    EXPECT_EQ(rig.target.Get(), &second);
    // Only the height glides; sideways the camera is at the new target within the same frame.
    EXPECT_NEAR(rig.transform().Position().x, 50, 1e-4);
}

}  // namespace
}  // namespace sb
