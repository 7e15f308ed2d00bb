// Camera shake and blood screen: one shake per call that dies away, and a
// blood amount that fades at half a unit per second of game time.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/engine/Time.h"
#include "platform/packages/BloodScreen.h"
#include "platform/packages/CameraShake.h"
#include "support/CaseNames.h"
#include "support/EngineFixture.h"

namespace sb {
namespace {

// Exercises two effects kept as world-wide state: calls to CameraShake and BloodScreen start them,
// frames wear them down, and Offset and Amount are read back. Engine::Reset forgets the shakes but
// not whether shaking is enabled.
class ScreenEffectsTest : public testing::EngineTest {};

TEST_F(ScreenEffectsTest, EachCallIsOneShakeThatDiesAway) {
    CameraShake::Shake();
    CameraShake::Shake(0.2f);
    EXPECT_EQ(CameraShake::ShakeCount(), 2);
    Frames(3);
    EXPECT_GT(glm::length(CameraShake::Offset()), 0.0f);
    RunSeconds(0.5f);
    // Exactly zero, not merely small, so no leftover offset stays on the camera.
    EXPECT_EQ(CameraShake::Offset(), glm::vec3(0));
}

TEST_F(ScreenEffectsTest, ShakeStaysWithinItsStrength) {
    CameraShake::Shake(0.4f, 1.0f);
    for (int i = 0; i < 50; ++i) {
        Frames(1);
        // The factor is just above the square root of 2, which allows two components at full
        // strength together: 0.4 and 0.4 give a length of about 0.566.
        EXPECT_LE(glm::length(CameraShake::Offset()), 0.4f * 1.4143f);
    }
}

TEST_F(ScreenEffectsTest, WithShakingTurnedOffShakesAreCountedButNeverMoveTheCamera) {
    CameraShake::SetEnabled(false);
    CameraShake::Shake(0.4f, 1.0f);
    Frames(3);
    EXPECT_EQ(CameraShake::ShakeCount(), 1);
    EXPECT_EQ(CameraShake::Offset(), glm::vec3(0));
    Engine::Reset();
    EXPECT_FALSE(CameraShake::Enabled()) << "the player's choice outlives the world";
    // Also leaves shaking on for later tests, since a reset does not restore it.
    CameraShake::SetEnabled(true);
    CameraShake::Shake(0.4f, 1.0f);
    Frames(3);
    EXPECT_GT(glm::length(CameraShake::Offset()), 0.0f) << "turned on again, mid-game";
}

TEST_F(ScreenEffectsTest, FreshWorldForgetsShakes) {
    CameraShake::Shake();
    Engine::Reset();
    EXPECT_EQ(CameraShake::ShakeCount(), 0);
    EXPECT_EQ(CameraShake::Offset(), glm::vec3(0));
}

struct BloodCase {
    float set;
    float seconds;
    float left;
};
SB_PRINTABLE_CASE(BloodCase)

class BloodScreenTest : public ScreenEffectsTest, public ::testing::WithParamInterface<BloodCase> {};

TEST_P(BloodScreenTest, AmountFadesAtHalfAUnitPerSecond) {
    BloodScreen::SetAmount(GetParam().set);
    RunSeconds(GetParam().seconds);
    EXPECT_NEAR(BloodScreen::Amount(), GetParam().left, 0.01f);
}

// The amount is held between 0 and 1 and loses 0.5 a second: 0.7 after 1 s leaves 0.2, 0.45 after
// 3 s stops at 0, and 2 is stored as 1.
INSTANTIATE_TEST_SUITE_P(Hits, BloodScreenTest,
                         ::testing::Values(BloodCase{0.7f, 0.0f, 0.7f}, BloodCase{0.7f, 1.0f, 0.2f},
                                           BloodCase{0.45f, 0.5f, 0.2f}, BloodCase{0.45f, 3.0f, 0.0f},
                                           BloodCase{2.0f, 0.0f, 1.0f}, BloodCase{-1.0f, 0.0f, 0.0f}),
                         ::sb::testing::CaseName{});

TEST_F(ScreenEffectsTest, BloodHoldsWhileTheGameIsPaused) {
    BloodScreen::SetAmount(0.7f);
    // At normal speed the second below would take 0.5 and leave 0.2.
    Time::SetTimeScale(0);
    RunSeconds(1);
    EXPECT_NEAR(BloodScreen::Amount(), 0.7f, 1e-5);
}

}  // namespace
}  // namespace sb
