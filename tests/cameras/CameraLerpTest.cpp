// The creature page's gliding camera: the part of the way it covers in one
// frame, landing, redirecting mid-glide, turning the short way, and the stand
// choice made before its own start.
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "cameras/CameraLerp.h"
#include "support/CaseNames.h"
#include "support/EngineFixture.h"

namespace sb {
namespace {

// Three stands lie along x at 10, 20 and 30, turned by 30, 60 and 90 degrees. The camera glides
// along that one axis, so its x alone tells how much of the way it has covered.
class Glide : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        camera = &Make("Main Camera");
        rig = &camera->AddComponent<CameraLerp>();
        for (int i = 0; i < 3; ++i) {
            GameObject& stand = Make(("Stand" + std::to_string(i)).c_str());
            stand.transform().SetPosition({10.0f * static_cast<float>(i + 1), 0.0f, 0.0f});
            stand.transform().SetEulerAngles({0.0f, 30.0f * static_cast<float>(i + 1), 0.0f});
            rig->Boat_CamPos.push_back(&stand);
        }
    }
    glm::vec3 Position() const { return camera->transform().Position(); }
    GameObject* Stand(int i) const { return rig->Boat_CamPos[static_cast<size_t>(i)].Get(); }

    GameObject* camera = nullptr;
    CameraLerp* rig = nullptr;
};

TEST_F(Glide, StartsTowardTheFirstStand) {
    Frames(1);
    EXPECT_EQ(rig->camPos.Get(), Stand(0));
    EXPECT_EQ(CameraLerp::Instance(), rig);
}

// The expected part is 2 * min(frame, 1/3) * timeScale, held to at most 1. A 0.25 s frame at scale
// 2 gives 1, which shows that the cap applies to the real time before scaling; capping the scaled
// 0.5 s would give only 2/3.
struct FrameCase {
    float frame;      // real seconds
    float timeScale;
    float covered;    // part of the remaining way after that one frame
};
SB_PRINTABLE_CASE(FrameCase)

class OneFrame : public Glide, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(OneFrame, CoversTwiceTheFrameTimeOfTheWay) {
    // The rig picks its stand in this frame but does not move, so the next frame covers its part
    // of the full 10 units.
    Frames(1, 0.0f);  // start with no time passing
    Time::SetTimeScale(GetParam().timeScale);
    Frames(1, GetParam().frame);
    EXPECT_NEAR(Position().x, 10.0f * GetParam().covered, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Frames, OneFrame,
                         ::testing::Values(FrameCase{1.0f / 60.0f, 1.0f, 1.0f / 30.0f}, FrameCase{0.25f, 1.0f, 0.5f},
                                           FrameCase{1.0f / 3.0f, 1.0f, 2.0f / 3.0f},
                                           FrameCase{1.0f, 1.0f, 2.0f / 3.0f},   // a frame counts at most 1/3 s
                                           FrameCase{0.25f, 2.0f, 1.0f},         // 0.5 s of game time lands
                                           FrameCase{1.0f / 3.0f, 3.0f, 1.0f},   // beyond that it does not overshoot
                                           FrameCase{0.25f, 0.0f, 0.0f}), ::sb::testing::CaseName{});       // paused

// Each frame covers a part of what remains, so the steps shrink and the end is checked with a
// tolerance rather than for equality.
TEST_F(Glide, NeverSnapsButSettlesOnTheStand) {
    Frames(2);
    EXPECT_GT(Position().x, 0.0f);
    EXPECT_LT(Position().x, 1.0f);
    RunSeconds(6);
    EXPECT_NEAR(Position().x, 10.0f, 1e-3f);
    // The camera's rotation times the inverse of the stand's is the turn still left between them,
    // which has no angle on arrival.
    const float turn = glm::angle(camera->transform().Rotation() * glm::inverse(Stand(0)->transform().Rotation()));
    EXPECT_NEAR(turn, 0.0f, 1e-3f);
}

TEST_F(Glide, ANewStandRedirectsFromWhereTheCameraIs) {
    Frames(1, 0.0f);
    Frames(1, 0.25f);  // halfway to stand 0
    const glm::vec3 midway = Position();
    rig->At_FirstTruck(2);
    Frames(1, 0.25f);
    // From 5, halfway to the first stand, another half of the way to 30 gives 5 + 25 * 0.5 = 17.5.
    // Starting again from the origin would give 15.
    EXPECT_NEAR(Position().x, midway.x + (30.0f - midway.x) * 0.5f, 1e-4f);
}

TEST_F(Glide, TurnsTheShortWayRound) {
    // 350 degrees is the same heading as -10, so the short way from 10 is a turn of 20 degrees.
    Stand(0)->transform().SetEulerAngles({0.0f, 350.0f, 0.0f});
    camera->transform().SetEulerAngles({0.0f, 10.0f, 0.0f});
    Frames(1, 0.0f);
    Frames(1, 0.25f);
    const glm::quat r = camera->transform().Rotation();
    EXPECT_NEAR(glm::length(r), 1.0f, 1e-5f);
    // glm::angle carries no direction, so the sign comes from the axis: one pointing down means a
    // negative heading.
    const float heading = glm::degrees(glm::angle(r)) * (glm::axis(r).y < 0 ? -1.0f : 1.0f);
    EXPECT_NEAR(heading, 0.0f, 0.5f);  // halfway from 10 to -10 through 0, not through 180
}

TEST_F(Glide, AStandChosenBeforeItsStartIsKept) {
    rig->At_FirstTruck(2);  // the creature page may start first
    Frames(1);
    EXPECT_EQ(rig->camPos.Get(), Stand(2));
}

struct StandCase {
    int asked;
    int used;
};
SB_PRINTABLE_CASE(StandCase)

class StandFault : public Glide, public ::testing::WithParamInterface<StandCase> {};

// No frame has run yet, so the fallback happens in the call itself. Numbers past the end use the
// last stand, negative ones the first, and the warning names both the stand asked for and the one
// used.
TEST_P(StandFault, AStandThatIsNotThereFallsBackToTheNearest) {
    rig->At_FirstTruck(GetParam().asked);
    EXPECT_EQ(rig->camPos.Get(), Stand(GetParam().used));
    EXPECT_EQ(Debug::Captured().back(), "CameraLerp has no stand " + std::to_string(GetParam().asked) +
                                            "; using stand " + std::to_string(GetParam().used));
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, StandFault,
                         ::testing::Values(StandCase{3, 2}, StandCase{40, 2}, StandCase{-1, 0}),
                         ::sb::testing::CaseName{});

// With an empty list there is no nearest stand to fall back to, so the call only logs, and the
// frames that follow must leave the camera where it is put.
TEST_F(Glide, WithoutStandsItStaysPut) {
    rig->Boat_CamPos.clear();
    rig->At_FirstTruck(1);
    EXPECT_EQ(Debug::Captured().back(), "CameraLerp has no camera stands");
    camera->transform().SetPosition({1, 2, 3});
    RunSeconds(1);
    EXPECT_EQ(Position(), glm::vec3(1, 2, 3));
}

TEST_F(Glide, AStandRemovedMidGlideStopsTheCamera) {
    Frames(10);
    Destroy(Stand(0));
    Frames(1);  // gone at the end of this frame
    // Read only after the frame in which the stand goes, since the camera may still glide during
    // it; from here on the position must not change at all.
    const glm::vec3 before = Position();
    Frames(10);
    EXPECT_EQ(Position(), before);
}

}  // namespace
}  // namespace sb
