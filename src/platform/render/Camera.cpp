/*
 * Finds the active camera to draw from and, on narrow screens, widens its vertical view towards a
 * minimum horizontal one, up to a cap.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/trigonometric.hpp>

#include "platform/engine/Engine.h"

namespace sb {

namespace {

constexpr float kWidestVerticalView = 100;  // degrees: beyond this the picture bends too much at its edges

}  // namespace

void Camera::Bind(TypeBuilder<Camera>& t) {
    t.SB_FIELD(fieldOfView).Range(1, 179).SB_FIELD(minHorizontalFieldOfView).Range(0, 179).SB_FIELD(depth);  // degrees
}

float Camera::VerticalFieldOfView(float aspect) const {
    // Negated tests also catch NaN, before aspect becomes a divisor.
    if (!(minHorizontalFieldOfView > 0) || !(aspect > 0)) return fieldOfView;
    const float across = glm::degrees(2 * std::atan(std::tan(glm::radians(fieldOfView) / 2) * aspect));
    if (across >= minHorizontalFieldOfView) return fieldOfView;
    // At aspect 0.5, a floor of 60 opens the view to about 98.
    const float opened = glm::degrees(2 * std::atan(std::tan(glm::radians(minHorizontalFieldOfView) / 2) / aspect));
    // std::clamp needs low <= high, so a fieldOfView of 120 raises the cap to 120.
    return std::clamp(opened, fieldOfView, std::max(fieldOfView, kWidestVerticalView));
}

SB_REGISTER(Camera)

Camera* Camera::main() {
    Camera* best = nullptr;
    Engine::Get().ForEachOfType(StaticType(), [&](Behaviour* b) {
        auto* c = static_cast<Camera*>(b);
        // Strictly greater, so a tie keeps the one visited earlier.
        if (c->isActiveAndEnabled() && (!best || c->depth > best->depth)) best = c;
    });
    return best;
}

}  // namespace sb
