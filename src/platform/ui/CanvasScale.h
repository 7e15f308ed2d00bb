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
glm::vec2 ToLayout(glm::vec2 pixels);      // a pixel offset in layout units

}  // namespace sb::CanvasScale
