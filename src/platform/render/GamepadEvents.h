// Game controllers as plain window input, through SDL's game-controller API:
// controllers plugged in are opened as they arrive and closed as they leave.
// The d-pad reads as the arrow keys, the face buttons and Start as keys named
// "Gamepad A", "Gamepad B", "Gamepad X", "Gamepad Y", "Gamepad Start", and the
// left stick as the "Horizontal" / "Vertical" axes (an Axis event; NaN once
// the stick is back in its dead zone, which hands the axes back to the keys).
#pragma once

#include <optional>

#include "platform/render/InputEvent.h"

namespace sb::render {

bool StartGamepads();  // false when the controller subsystem is missing; the game runs without
void StopGamepads();
std::optional<InputEvent> TranslateGamepadEvent(const SDL_Event& event);

}  // namespace sb::render
