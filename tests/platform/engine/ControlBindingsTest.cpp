// The controls table: every action keeps one key and one button, a taken one swaps, and
// what cannot be an action's binding is refused without a change.
#include "platform/engine/ControlBindings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/engine/Input.h"

namespace sb {
namespace {

class ControlBindingsTest : public ::testing::Test {
protected:
    // Bindings are reached through static functions, so a change made by one test would still be
    // there for the next; resetting on both sides makes each test start from the default table.
    void SetUp() override { ControlBindings::Reset(); }
    void TearDown() override {
        ControlBindings::Reset();
        Input::Reset();
    }
    // A set's insert reports false for a name it already holds, which is how a shared key or
    // button shows up. Empty buttons are skipped, since an action without a button, such as
    // Forward, has nothing to share.
    static void ExpectNoTwoShare() {
        std::set<std::string> keys, buttons;
        for (const ControlBindings::Binding& b : ControlBindings::All()) {
            EXPECT_TRUE(keys.insert(b.key).second) << b.key << " plays two actions";
            if (!b.button.empty()) {
                EXPECT_TRUE(buttons.insert(b.button).second) << b.button << " plays two actions";
            }
        }
    }
};

// Attack1 starts on J and Gamepad X. Giving J to Forward hands Attack1 the W that Forward gave up,
// and giving Gamepad X to Pause hands it Gamepad Start.
TEST_F(ControlBindingsTest, ATakenKeyOrButtonSwapsWithTheActionThatHadIt) {
    EXPECT_TRUE(ControlBindings::SetKey("Forward", "J"));
    EXPECT_EQ(ControlBindings::Key("Forward"), "J");
    EXPECT_EQ(ControlBindings::Key("Attack1"), "W");
    EXPECT_TRUE(ControlBindings::SetButton("Pause", "Gamepad X"));
    EXPECT_EQ(ControlBindings::Button("Pause"), "Gamepad X");
    EXPECT_EQ(ControlBindings::Button("Attack1"), "Gamepad Start");
    EXPECT_TRUE(ControlBindings::SetKey("Attack2", "Q"));  // a free key: nothing else moves
    EXPECT_EQ(ControlBindings::Key("Attack2"), "Q");
    ExpectNoTwoShare();
}

TEST_F(ControlBindingsTest, WhatCannotBeABindingIsRefusedWithoutAChange) {
    // Both setters have the same signature, so a plain function pointer lets one table cover keys
    // and buttons.
    struct Case { const char* name; bool (*set)(std::string_view, std::string_view); const char* action; const char* to; };
    const Case cases[] = {
        {"unknown action", ControlBindings::SetKey, "Jump", "Q"},
        {"empty key", ControlBindings::SetKey, "Attack1", ""},
        {"a gamepad name as a key", ControlBindings::SetKey, "Attack1", "Gamepad X"},
        {"a key as a button", ControlBindings::SetButton, "Attack1", "J"},
        {"a button for the stick's action", ControlBindings::SetButton, "Forward", "Gamepad A"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.set(c.action, c.to)) << c.name;
        EXPECT_EQ(ControlBindings::Key("Attack1"), "J") << c.name;
        EXPECT_EQ(ControlBindings::Button("Attack1"), "Gamepad X") << c.name;
        EXPECT_EQ(ControlBindings::Button("Forward"), "") << c.name;
    }
    EXPECT_EQ(ControlBindings::Key("Jump"), "");
}

TEST_F(ControlBindingsTest, TheWalkingAxesFollowTheBoundKeysAndTheArrowsStay) {
    ControlBindings::SetKey("Forward", "I");
    Input::QueueKey("I", true);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
    Input::QueueKey("I", false);
    Input::QueueKey("W", true);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f) << "W no longer walks";
    Input::QueueKey("W", false);
    Input::QueueKey("Up", true);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
}

TEST_F(ControlBindingsTest, TheFirstKeyDownIsAKeyOrAGamepadButtonAsAsked) {
    Input::QueueKey("Q", true);
    Input::QueueKey("Gamepad A", true);
    Input::QueueKey("E", true);
    Input::BeginFrame();
    // Q was queued before E, yet E is expected: the answer does not follow the order of the queue.
    EXPECT_EQ(Input::FirstKeyDown(false), "E");
    EXPECT_EQ(Input::FirstKeyDown(true), "Gamepad A");
    Input::BeginFrame();
    EXPECT_EQ(Input::FirstKeyDown(false), "") << "held is not down";
}

}  // namespace
}  // namespace sb
