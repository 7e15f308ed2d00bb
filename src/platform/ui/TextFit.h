// Fitting a label into its rect: the text is drawn at its font size scaled to
// the window, never under a readable minimum, and when that would overflow the
// rect it wraps at spaces (where the label allows it) and shrinks, down to that
// minimum.  Measuring
// uses the UI font baked once per process, so headless layout measures the
// same widths the window draws.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>

namespace sb::TextFit {

inline constexpr float kMinPixels = 12.0f;  // smallest text still readable on a phone-class screen

struct Fitted {
    std::string text;       // with the line breaks wrapping added
    float size = 0;         // line height in window pixels
    glm::vec2 extent{0};    // what the text covers at that size
    bool overflows = false; // does not fit even at the minimum
};

// Room for text inside a rect of `box` pixels: a small inset at the sides
// keeps captions off their buttons' edges.
glm::vec2 Room(glm::vec2 box);

// `size` is the wanted line height in window pixels; under kMinPixels it is drawn at kMinPixels.
Fitted Fit(std::string_view text, float size, glm::vec2 room, bool wrap);

glm::vec2 Measure(std::string_view text, float size);  // zero when no font could be read

}  // namespace sb::TextFit
