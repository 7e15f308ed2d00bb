// Window input as plain data, so nothing above the window needs SDL: keys by SDL's key name
// ("W", "Left", "Escape", "F11"), pointer positions in framebuffer pixels from the top left.
// Mouse buttons count as 0 left, 1 right, 2 middle; a finger is always button 0.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>

union SDL_Event;

namespace sb::render {

struct InputEvent {
    enum Kind { Quit, KeyDown, KeyUp, PointerDown, PointerUp, PointerMove, Resized, Text, Wheel, Axis };
    Kind kind = Quit;
    std::string key;
    glm::vec2 position{0.0f};  // pointer position; for Resized, the new size in pixels; for Axis, x is the value
    int button = 0;
};

// What the game sees of an SDL event, or nothing for events it does not use (key repeats,
// the mouse events SDL makes up from touches, which arrive as touches already).
// `pixelsPerPoint` converts window coordinates to framebuffer pixels (above 1 on high-DPI
// screens); `pixelSize` is the framebuffer size that touch coordinates (0..1) are scaled to.
std::optional<InputEvent> TranslateEvent(const SDL_Event& event, glm::vec2 pixelsPerPoint, glm::vec2 pixelSize);

}  // namespace sb::render
