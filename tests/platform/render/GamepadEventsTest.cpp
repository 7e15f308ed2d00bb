// A game controller's buttons and left stick as the game's keys and axes.
#include "platform/render/GamepadEvents.h"
#include "support/CaseNames.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

namespace sb::render {
namespace {

// Feeds hand-built SDL controller events to TranslateGamepadEvent and checks what comes back.
// Buttons turn into key events with a key name, and stick motion turns into an Axis event with the
// axis name in key and its value in position.x. An empty result means the event has no use in the
// game.
struct PadButton {
    const char* name;
    Uint8 button;
    const char* key;
};
SB_PRINTABLE_CASE(PadButton)

class GamepadButtons : public ::testing::TestWithParam<PadButton> {};

TEST_P(GamepadButtons, PressAndReleaseReadAsTheirKey) {
    SDL_Event e{};
    // The type tells which member of the SDL_Event union is valid, so it has to match the cbutton
    // field filled in next.
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = GetParam().button;
    auto down = TranslateGamepadEvent(e);
    // Stops the test before an empty optional is dereferenced.
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(down->kind, InputEvent::KeyDown);
    EXPECT_EQ(down->key, GetParam().key);
    e.type = SDL_CONTROLLERBUTTONUP;
    auto up = TranslateGamepadEvent(e);
    ASSERT_TRUE(up.has_value());
    EXPECT_EQ(up->kind, InputEvent::KeyUp);
}

INSTANTIATE_TEST_SUITE_P(Pad, GamepadButtons,
                         ::testing::Values(PadButton{"DpadUp", SDL_CONTROLLER_BUTTON_DPAD_UP, "Up"},
                                           PadButton{"DpadRight", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Right"},
                                           PadButton{"A", SDL_CONTROLLER_BUTTON_A, "Gamepad A"},
                                           PadButton{"B", SDL_CONTROLLER_BUTTON_B, "Gamepad B"},
                                           PadButton{"X", SDL_CONTROLLER_BUTTON_X, "Gamepad X"},
                                           PadButton{"Start", SDL_CONTROLLER_BUTTON_START, "Gamepad Start"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GamepadStick, TheLeftStickSetsTheAxesAndItsDeadZoneHandsThemBack) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's vertical stick axis is negative away from the player, so the sign is flipped:
    // -(-32767) / 32767 = 1.
    e.caxis.value = -32767;  // pushed fully away
    auto forward = TranslateGamepadEvent(e);
    ASSERT_TRUE(forward.has_value());
    EXPECT_EQ(forward->kind, InputEvent::Axis);
    EXPECT_EQ(forward->key, "Vertical");
    EXPECT_FLOAT_EQ(forward->position.x, 1.0f);
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    // About 0.06 of full travel, inside the dead zone.
    e.caxis.value = 2000;  // resting, a little off centre
    auto resting = TranslateGamepadEvent(e);
    ASSERT_TRUE(resting.has_value());
    EXPECT_EQ(resting->key, "Horizontal");
    // NaN marks the axis as not set by the stick, which a plain 0 could not tell apart from a
    // centred reading.
    EXPECT_TRUE(std::isnan(resting->position.x));
    // The right stick yields no event at all, not even a NaN one.
    e.caxis.axis = SDL_CONTROLLER_AXIS_RIGHTX;
    EXPECT_FALSE(TranslateGamepadEvent(e).has_value());
}

}  // namespace
}  // namespace sb::render
