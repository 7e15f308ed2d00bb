// The window's part in watching a level again.  While a level's recording
// plays back, a band at the foot of the screen says so: the speed, and the
// keys (Space switches 1x and 2x, Esc goes back to the result), or how far
// the run to the end has come once Esc was pressed.  Those two keys (a
// gamepad's X and B) are the only ones heard then: the devices play no part
// in a playback.
#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "platform/render/DrawList.h"

namespace sb::WatchingBanner {

inline constexpr const char* kSpeedKey = "Space";
inline constexpr const char* kBackKey = "Escape";
inline constexpr const char* kGamepadSpeedKey = "Gamepad X";
inline constexpr const char* kGamepadBackKey = "Gamepad B";

// Takes the key when it belongs to the watch: true for those keys while watching.
bool OnKeyDown(const std::string& key);
// What the band says now; empty when nothing is being watched.
std::string Text();
void AppendTo(render::DrawList& list, glm::ivec2 screen);

}  // namespace sb::WatchingBanner
