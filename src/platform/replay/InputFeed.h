// Where the window's input enters the game: each event goes to the input
// state and, while a session is being recorded, into the recording as the
// console line that repeats it.
#pragma once

#include <glm/vec2.hpp>
#include <string_view>

#include "platform/engine/Input.h"

namespace sb::replay::InputFeed {

void Key(std::string_view key, bool down);
void Pointer(glm::vec2 position, Input::PointerAction action, int button);
void Wheel(float notches);
// A gamepad's stick; NaN hands the axis back to the keys.
void Axis(std::string_view axis, float value);
// The window's new size: the screen the interface is laid out on.
void ScreenSize(int width, int height);

}  // namespace sb::replay::InputFeed
