// Screens are laid out in layout units against a reference screen of
// 1280x720 and scaled to the window: by its height on wide windows, by its
// width on tall ones, so the whole reference area always fits and the extra
// room becomes margin that anchors hand to the nearest edge.  Positions,
// sizes and font sizes of screen elements are in layout units; screen rects
// and pointer positions are window pixels.
#pragma once

#include <glm/vec2.hpp>

namespace sb::CanvasScale {

inline constexpr glm::vec2 kReference{1280.0f, 720.0f};

float Factor();                            // window pixels per layout unit
// The player's larger interface: text is drawn this many times its size (1 to 1.5), still
// fitted to its rect, so it shrinks back where the rect has no room for it.
void SetTextScale(float scale);            // clamped to 1..1.5
float TextScale();
glm::vec2 ToLayout(glm::vec2 pixels);      // a pixel offset in layout units

}  // namespace sb::CanvasScale
