// The keyboard and gamepad in the game: J and K (a gamepad's X and Y) attack,
// L (A) the special power (the joystick kit's buttons), Esc or P (Start, B)
// pause and resume a level (the player may bind other keys and buttons to all
// but Esc and B, platform/engine/ControlBindings.h), F5 reloads the running scene's data files and
// starts it anew (scenes/ContentReload.h).  The keys are read inside the frame from the
// input state, so a console script or a replay that sends the keys has the
// same effect as a player at the window.  Movement keys (WASD, arrows) are
// read as axes by the engine, the left stick sets them; F11 (fullscreen)
// belongs to the window.
#pragma once

#include <string>

#include "platform/engine/Engine.h"

namespace sb {

class KeyboardControls : public FrameSystem {
public:
    // Adds the controls to the engine's frame, once.
    static void Install();
    void BeginFrame() override;
};

bool IsFullscreenKey(const std::string& key);

}  // namespace sb
