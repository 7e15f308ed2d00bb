// Walk and idle triggers from the stick's axes, from the keys and from a
// finger on the on-screen stick.
#include <cmath>

#include "platform/engine/Input.h"
#include "platform/packages/Animator.h"
#include "platform/packages/Joystick.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/CaseNames.h"
#include "support/EngineFixture.h"
#include "world/CharacterAnimation.h"

namespace sb {
namespace {

// Checks which Animator trigger each axis pair leaves set, running the same four pairs through two
// suites. StickAnimation writes the axes straight into Input, while FingerOnTheStick gets them by
// dragging a pointer across a Joystick. Both build their subject with MakeAnimatedBody, run frames
// and read TriggersSet.
struct AxisCase {
    float vertical;
    float horizontal;
    const char* trigger;  // nullptr: none
};
SB_PRINTABLE_CASE(AxisCase)

class StickAnimation : public testing::EngineTest, public ::testing::WithParamInterface<AxisCase> {
protected:
    void TearDown() override {
        // Axes are set through static calls, so a value would outlast its test; NAN, which is no
        // stick position, replaces it before the next case.
        Input::SetAxis("Vertical", NAN);
        Input::SetAxis("Horizontal", NAN);
        EngineTest::TearDown();
    }
    // A body whose animation controller sits on a child model.
    static Animator& MakeAnimatedBody() {
        GameObject& body = Make("Body");
        GameObject& model = Engine::Get().CreateObject("Model", &body.transform());
        Animator& animator = model.AddComponent<Animator>();
        // Added last, when the child and its Animator already exist to be found from the body.
        body.AddComponent<CharacterAnimation>();
        return animator;
    }
};

TEST_P(StickAnimation, ForwardReadsIdleAndATurnAloneReadsWalk) {
    Animator& animator = MakeAnimatedBody();
    Input::SetAxis("Vertical", GetParam().vertical);
    Input::SetAxis("Horizontal", GetParam().horizontal);
    Frames(1);
    const auto& set = animator.TriggersSet();
    if (GetParam().trigger) {
        // Only one frame has run, so a second trigger, or the same one twice, would fail here.
        ASSERT_EQ(set.size(), 1u);
        EXPECT_EQ(set[0], GetParam().trigger);
    } else {
        EXPECT_TRUE(set.empty());
    }
}

// With {-0.5, 1} both axes are off zero and isIdle is expected: vertical decides in either
// direction, and horizontal counts only when vertical is 0.
INSTANTIATE_TEST_SUITE_P(Axes, StickAnimation,
                         ::testing::Values(AxisCase{1, 0, "isIdle"}, AxisCase{-0.5f, 1, "isIdle"},
                                           AxisCase{0, -1, "isWalk"}, AxisCase{0, 0, nullptr}),
                         ::sb::testing::CaseName{});

class FingerOnTheStick : public StickAnimation {};

// With no key held, only the on-screen stick gives the axes a value.
TEST_P(FingerOnTheStick, SetsTheSameTriggersAsTheKeys) {
    constexpr glm::vec2 kCentre{200, 500};
    constexpr float kTravel = 80;  // the stick's full radius
    Screen::SetSize(1280, 720);
    GameObject& stickObject = Make("Joystick");
    // Half of 120 is 60, so the square starts at (140, 440) to have its middle at kCentre.
    stickObject.AddComponent<RectTransform>().Place({0, 0}, kCentre - glm::vec2(60), {120, 120});
    stickObject.AddComponent<Image>();
    stickObject.AddComponent<Joystick>().radius = kTravel;
    Animator& animator = MakeAnimatedBody();
    Frames(1);

    // Screen y grows downwards, hence the minus: vertical 1 puts the finger at (200, 420), and
    // {-0.5, 1} at (280, 540).
    const glm::vec2 finger = kCentre + glm::vec2(GetParam().horizontal, -GetParam().vertical) * kTravel;
    Input::QueuePointer(kCentre, Input::PointerAction::Down, 0);
    Frames(1);
    // Press and move get a frame each, so the drag starts from a press already taken at the
    // centre.
    Input::QueuePointer(finger, Input::PointerAction::Move, 0);
    Frames(1);
    const auto& set = animator.TriggersSet();
    if (GetParam().trigger) {
        ASSERT_FALSE(set.empty());
        // Several frames have run by now, so the number of triggers is left open and only the
        // latest is compared.
        EXPECT_EQ(set.back(), GetParam().trigger);
    } else {
        EXPECT_TRUE(set.empty());
    }
    Input::QueuePointer(finger, Input::PointerAction::Up, 0);
    Frames(1);
}

INSTANTIATE_TEST_SUITE_P(Drags, FingerOnTheStick,
                         ::testing::Values(AxisCase{1, 0, "isIdle"}, AxisCase{-0.5f, 1, "isIdle"},
                                           AxisCase{0, -1, "isWalk"}, AxisCase{0, 0, nullptr}),
                         ::sb::testing::CaseName{});

}  // namespace
}  // namespace sb
