// The keyboard in a window: J and K attack, L the special power (the
// joystick kit's buttons), Esc or P pause and resume a level, F11 toggles
// fullscreen.  Movement keys (WASD, arrows) are read as axes by the engine.
#pragma once

#include <string>

namespace sb {

enum class KeyAction { None, ToggleFullscreen };

// Handles a key press the game gives a meaning to; returns what the window must do.
KeyAction OnKeyPressed(const std::string& key);

}  // namespace sb
