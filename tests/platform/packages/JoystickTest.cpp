// The joystick kit: buttons that read pressed for exactly one frame, the stick
// that drives the creature, and the game's two changes (lock and release order).
#include "platform/packages/Joystick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/CaseNames.h"
#include "support/EngineFixture.h"

namespace sb {

// Records, frame by frame, whether a kit button read as pressed.
class ButtonProbe : public Behaviour {
    SB_TYPE(ButtonProbe, Behaviour)
public:
    // Read in each Update, so a test can choose another button before the first frame runs.
    std::string button = "Attack1";
    // One entry for each frame since the probe was added, so the position in the list is the frame
    // and the whole vector can be compared.
    std::vector<bool> seen;
    // Sampled inside Update because a press belongs to a frame; asking between frames gives a
    // different answer.
    void Update() override { seen.push_back(Joystick::GetButtonDown(button)); }
};
SB_REGISTER(ButtonProbe)

namespace {

constexpr glm::vec2 kStickCentre{200, 500};

class JoystickTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed screen size keeps the pixel positions used by the fingers valid in every test.
        Screen::SetSize(1280, 720);
    }

    // A stick on screen, centred on kStickCentre, whose hooks write into `calls`.
    Joystick& MakeStick() {
        GameObject& o = Make("Joystick");
        // Place takes the corner, so half the 120 px size is subtracted: the stick covers 140 to
        // 260 across and 440 to 560 down.
        o.AddComponent<RectTransform>().Place({0, 0}, kStickCentre - glm::vec2(60), {120, 120});
        o.AddComponent<Image>();
        Joystick& stick = o.AddComponent<Joystick>();
        stick.moved = &Make("Gorilla");
        // Reads the member on every call, so a test can lock or unlock in the middle of a drag.
        stick.isLocked = [this] { return locked; };
        stick.onMoveStart = [this] { calls.push_back("MoveStart"); };
        stick.onMoveEnd = [this] { calls.push_back("MoveStop"); };
        // The hooks write different words into one list, which is how tests see their order:
        // release writes "isIdle" and the end of movement writes "MoveStop".
        stick.onRelease = [this] { calls.push_back("isIdle"); };
        Frames(1);
        return stick;
    }

    static void Finger(glm::vec2 at, Input::PointerAction action) {
        Input::QueuePointer(at, action, 0);
        // Each call costs one frame, which has to be counted when a test expects a certain
        // distance or list of samples.
        Frames(1);
    }

    bool locked = false;
    std::vector<std::string> calls;
};

TEST_F(JoystickTest, PressedButtonReadsPressedInTheNextFrameOnly) {
    auto& probe = Make("Probe").AddComponent<ButtonProbe>();
    Frames(1);
    Joystick::PressButton("Attack1");
    EXPECT_FALSE(Joystick::GetButtonDown("Attack1"));  // not before the frame it belongs to
    Frames(3);
    // The first false is the frame before the press. The press then reads true in one frame and
    // false in the two after it.
    EXPECT_EQ(probe.seen, (std::vector<bool>{false, true, false, false}));
}

TEST_F(JoystickTest, PressedButtonDoesNotReadAsAnotherButton) {
    auto& probe = Make("Probe").AddComponent<ButtonProbe>();
    // Set before any frame runs, so both samples ask for Attack2 while Attack1 is the one pressed.
    probe.button = "Attack2";
    Joystick::PressButton("Attack1");
    Frames(2);
    EXPECT_EQ(probe.seen, (std::vector<bool>{false, false}));
}

TEST_F(JoystickTest, ScreenButtonReadsPressedInTheFrameOfThePress) {
    GameObject& button = Make("Attack1");
    button.AddComponent<RectTransform>().Place({0, 0}, {1000, 500}, {100, 100});
    button.AddComponent<Image>();
    button.AddComponent<JoystickButton>().buttonName = "Attack1";
    auto& probe = Make("Probe").AddComponent<ButtonProbe>();
    Frames(1);
    // The button covers 1000 to 1100 by 500 to 600, so this is its middle.
    Finger({1050, 550}, Input::PointerAction::Down);
    Finger({1050, 550}, Input::PointerAction::Up);
    // One sample each for the frame before, the press and the lift. Holding or lifting the finger
    // must not count as another press.
    EXPECT_EQ(probe.seen, (std::vector<bool>{false, true, false}));
}

TEST_F(JoystickTest, DragMovesTheCreatureAndReleaseGoesIdleBeforeTheKitStops) {
    Joystick& stick = MakeStick();
    Finger(kStickCentre, Input::PointerAction::Down);
    // Screen y grows downwards, so -80 is up. The finger ends outside the stick, which reaches
    // only 60 px from its centre, and the drag must still follow it.
    Finger(kStickCentre + glm::vec2(0, -80), Input::PointerAction::Move);  // full stick forward
    EXPECT_NEAR(stick.axis.y, 1.0f, 1e-5);
    // With the frame of the move this makes 60 frames, or one second.
    Frames(59);
    EXPECT_GT(stick.moved->transform().Position().z, 5.0f);
    Finger(kStickCentre + glm::vec2(0, -80), Input::PointerAction::Up);
    // The release hook must run before the end of movement, so the order in this list matters as
    // much as its contents.
    EXPECT_EQ(calls, (std::vector<std::string>{"MoveStart", "isIdle", "MoveStop"}));
    EXPECT_FALSE(stick.dragging);
    EXPECT_EQ(stick.axis, glm::vec2(0));
}

TEST_F(JoystickTest, StickTravelBeyondItsRadiusIsFullStick) {
    Joystick& stick = MakeStick();
    Finger(kStickCentre, Input::PointerAction::Down);
    Finger(kStickCentre + glm::vec2(300, -300), Input::PointerAction::Move);
    // The finger is about 424 px away, where 80 px is already full stick. The length is held at 1
    // and the direction kept, so each part is the root of 0.5, about 0.71.
    EXPECT_NEAR(glm::length(stick.axis), 1.0f, 1e-5);
    EXPECT_NEAR(stick.axis.x, std::sqrt(0.5f), 1e-5);
}

TEST_F(JoystickTest, FingerPutDownWhileLockedIsIgnoredUntilTheLockEnds) {
    Joystick& stick = MakeStick();
    locked = true;
    Finger(kStickCentre, Input::PointerAction::Down);
    Finger(kStickCentre + glm::vec2(0, -80), Input::PointerAction::Move);
    Frames(30);
    EXPECT_EQ(stick.axis, glm::vec2(0));
    EXPECT_EQ(stick.moved->transform().Position(), glm::vec3(0));
    // Not even MoveStart may be raised, since the creature has not begun to move.
    EXPECT_TRUE(calls.empty());
    // The same finger steers once the creature is free again.
    locked = false;
    // The stick takes its direction from a move event, so the finger reports its position again
    // after the lock ends. MoveStart comes only now.
    Finger(kStickCentre + glm::vec2(0, -80), Input::PointerAction::Move);
    EXPECT_NEAR(stick.axis.y, 1.0f, 1e-5);
    EXPECT_EQ(calls, (std::vector<std::string>{"MoveStart"}));
}

// Lifting a finger that touched the stick during the lock still goes idle first.
TEST_F(JoystickTest, FingerPutDownAndLiftedWhileLockedStillGoesIdle) {
    MakeStick();
    locked = true;
    Finger(kStickCentre, Input::PointerAction::Down);
    Finger(kStickCentre + glm::vec2(0, -80), Input::PointerAction::Move);
    Finger(kStickCentre + glm::vec2(0, -80), Input::PointerAction::Up);
    // No MoveStop, because the movement never started; only the release hook runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"isIdle"}));
}

TEST_F(JoystickTest, DragWhileLockedTakesNoNewDirectionAndDoesNotMove) {
    Joystick& stick = MakeStick();
    Finger(kStickCentre, Input::PointerAction::Down);
    Finger(kStickCentre + glm::vec2(0, -80), Input::PointerAction::Move);
    locked = true;
    // Taken after locking and before another frame runs, so any later difference is movement under
    // the lock.
    const glm::vec3 heldAt = stick.moved->transform().Position();
    // This drag to the right would turn the axis to (1, 0) if the stick were free.
    Finger(kStickCentre + glm::vec2(80, 0), Input::PointerAction::Move);
    Frames(30);
    EXPECT_EQ(stick.axis, glm::vec2(0, 1));  // still the direction from before the lock
    EXPECT_EQ(stick.moved->transform().Position(), heldAt);
    // Lifting the finger while locked still goes idle first, then stops.
    Finger(kStickCentre, Input::PointerAction::Up);
    EXPECT_EQ(calls, (std::vector<std::string>{"MoveStart", "isIdle", "MoveStop"}));
}

struct AxisCase {
    float horizontal, vertical;
    float forward;  // world units along +z after one second; NaN: on a curve, not checked
    float yaw;      // degrees after one second
};
SB_PRINTABLE_CASE(AxisCase)

class JoystickAxisTest : public JoystickTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(JoystickAxisTest, AxesDriveForwardSpeedAndTurnRate) {
    const AxisCase c = GetParam();
    Joystick& stick = MakeStick();
    stick.moveSpeed = 6;
    stick.turnSpeed = 90;
    // Overrides stand in for a finger, so exact axis values can be tested without converting them
    // to pixels.
    Joystick::SetAxisOverride("Horizontal", c.horizontal);
    Joystick::SetAxisOverride("Vertical", c.vertical);
    // Sixty frames are one second, so the expected values are axis times speed: -0.5 times 6 gives
    // -3 forward, and 1 times 90 gives 90 degrees.
    Frames(60);
    const Transform& body = stick.moved->transform();
    // Angles are compared modulo a full turn: a left turn of -90 and the expected 270 differ by
    // 360, which leaves 0.
    EXPECT_NEAR(std::remainder(body.EulerAngles().y - c.yaw, 360.0f), 0.0f, 0.1f);
    // A NaN expectation would fail any comparison, so the case that turns while moving checks its
    // heading only.
    if (!std::isnan(c.forward)) {
        EXPECT_NEAR(body.Position().z, c.forward, 1e-3);
        EXPECT_NEAR(body.Position().x, 0.0f, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, JoystickAxisTest,
                         ::testing::Values(AxisCase{0, 1, 6, 0}, AxisCase{0, -0.5f, -3, 0},
                                           AxisCase{1, 0, 0, 90}, AxisCase{-1, 0, 0, 270},
                                           AxisCase{0.5f, 0.5f, NAN, 45}, AxisCase{0, 0, 0, 0}),
                         ::sb::testing::CaseName{});

TEST_F(JoystickTest, KeysDriveTheStickLikeTheConsoleAxis) {
    Joystick& stick = MakeStick();
    Input::QueueKey("W", true);
    Frames(30);
    // Half a second at full forward covers 3 units, the same pace of 6 units a second as the axis
    // cases.
    EXPECT_NEAR(stick.moved->transform().Position().z, 3.0f, 1e-3);
    Input::QueueKey("W", false);
    Frames(1);
    // There is no "isIdle" here: letting go of a key ends the movement but does not run the
    // release hook, which belongs to the finger.
    EXPECT_EQ(calls, (std::vector<std::string>{"MoveStart", "MoveStop"}));
}

TEST_F(JoystickTest, KitAxisReadsTheStickWhileHeldAndInputOtherwise) {
    MakeStick();
    Joystick::SetAxisOverride("Vertical", -1);
    EXPECT_EQ(Joystick::Axis("Vertical"), -1);
    // NaN removes the override, so the axis is read from its usual source again.
    Joystick::SetAxisOverride("Vertical", NAN);
    Finger(kStickCentre, Input::PointerAction::Down);
    Finger(kStickCentre + glm::vec2(40, 0), Input::PointerAction::Move);
    // 40 px of the 80 px travel is half stick.
    EXPECT_NEAR(Joystick::Axis("Horizontal"), 0.5f, 1e-5);
}

}  // namespace
}  // namespace sb
