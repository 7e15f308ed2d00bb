// The keyboard and gamepad in a window: J and K (the gamepad's X and Y)
// attack, L (A) the special power (the joystick kit's buttons), Esc or P
// (Start, B) pause and resume a level, F11 toggles fullscreen.  Movement keys
// (WASD, arrows) are read as axes by the engine, the left stick sets them.
#pragma once

#include <string>

namespace sb {

enum class KeyAction { None, ToggleFullscreen };

// Handles a key press the game gives a meaning to; returns what the window must do.
KeyAction OnKeyPressed(const std::string& key);

}  // namespace sb
