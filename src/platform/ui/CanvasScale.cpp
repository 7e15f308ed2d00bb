#include "platform/ui/CanvasScale.h"

#include <algorithm>

#include "platform/engine/Input.h"

namespace sb::CanvasScale {

float Factor() {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const float factor = std::min(w / kReference.x, h / kReference.y);
    return factor > 0.0f ? factor : 1.0f;  // a window with no area keeps the reference scale
}

glm::vec2 ToLayout(glm::vec2 pixels) { return pixels / Factor(); }

namespace {
float textScale = 1.0f;
}  // namespace

// NaN lands on 1, not outside the range.
void SetTextScale(float scale) { textScale = scale > 1.0f ? std::min(scale, 1.5f) : 1.0f; }

float TextScale() { return textScale; }

}  // namespace sb::CanvasScale
