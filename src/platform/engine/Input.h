// Keys, pointer and named axes as the game reads them in a frame.  Events
// (from the window, or from console scripts) are queued and take effect at
// the start of the next frame, so "down" reads true for exactly one frame.
// Pointer positions are window pixels from the top-left corner.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sb::Input {

bool GetKey(std::string_view key);        // SDL key names: "W", "Left", "Space", "Escape"
bool GetKeyDown(std::string_view key);
bool GetKeyUp(std::string_view key);
// A key (or, with `gamepad`, a gamepad button) that went down this frame, the first by name
// when several did; empty when none did.
std::string FirstKeyDown(bool gamepad);
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
glm::vec2 MousePosition();
glm::vec2 MouseDelta();                    // movement since the last frame
// "Horizontal" / "Vertical" from the walking keys (A-D / W-S unless the player bound
// others, ControlBindings.h) and the arrows (or a set value),
// "Mouse X" / "Mouse Y" from pointer movement, "Mouse ScrollWheel" from the
// wheel turned since the last frame (or a set value).
float GetAxis(std::string_view axis);
bool IsAxis(std::string_view axis);  // one of those five names

enum class PointerAction { Down, Up, Move };
void QueueKey(std::string_view key, bool down);
void QueuePointer(glm::vec2 position, PointerAction action, int button = 0);
void QueueWheel(float notches);  // "Mouse ScrollWheel" reads it in the next frame
void SetAxis(std::string_view axis, float value);  // holds until set again; NaN clears
void BeginFrame();
void Reset();

// What is held between frames: keys, pointer buttons and position, set axes.
// Saved where a stretch of play begins, so it can be run again from there;
// restoring drops queued events and this frame's presses.
struct Held {
    std::vector<std::string> keys;  // sorted
    bool buttons[3] = {};
    glm::vec2 pointer{0};
    std::vector<std::pair<std::string, float>> axes;  // sorted by name
};
Held SaveHeld();
void RestoreHeld(const Held& held);

}  // namespace sb::Input

namespace sb::Screen {
int width();
int height();
void SetSize(int width, int height);
}  // namespace sb::Screen
