// A stretch of play started again from where it began: the player's bound keys come back with
// the store it brings, so a recorded key plays the action it played then.
#include "platform/replay/StartState.h"

#include <gtest/gtest.h>

#include "platform/engine/ControlBindings.h"
#include "platform/services/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace sb::replay {
namespace {

class StartStateTest : public sb::testing::GameTest {
protected:
    void TearDown() override {
        ControlBindings::Reset();
        sb::testing::GameTest::TearDown();
    }
};

TEST_F(StartStateTest, TheBindingsComeBackWithTheStore) {
    ControlBindings::SetKey("SpecialAttack", "Q");
    ControlBindings::SetButton("Attack1", "Gamepad A");
    ControlBindings::Store();
    const StartState start = CaptureStart("", 1);
    ControlBindings::Reset();
    PlayerPrefs::DeleteAll();
    RestoreStart(start);
    EXPECT_EQ(ControlBindings::Key("SpecialAttack"), "Q");
    EXPECT_EQ(ControlBindings::Button("Attack1"), "Gamepad A");
    EXPECT_EQ(ControlBindings::Button("SpecialAttack"), "Gamepad X");
}

TEST_F(StartStateTest, AStoreWithoutBindingsPlaysTheDefaults) {
    const StartState start = CaptureStart("", 1);
    ControlBindings::SetKey("SpecialAttack", "Q");
    RestoreStart(start);
    EXPECT_EQ(ControlBindings::Key("SpecialAttack"), "L");
}

}  // namespace
}  // namespace sb::replay
