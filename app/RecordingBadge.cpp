#include "app/RecordingBadge.h"

#include <algorithm>

namespace sb::RecordingBadge {
namespace {

// In the game's layout units (a 1280x720 screen): the strip above the power bar.
constexpr glm::vec2 kReference{1280, 720};
constexpr float kLeft = 20, kTop = 1, kHeight = 18, kTextWidth = 60;
constexpr float kSmallestText = 12;  // pixels: still readable on a phone held upright
constexpr glm::vec4 kRed{0.95f, 0.15f, 0.12f, 1};

}  // namespace

void AppendTo(render::DrawList& list, glm::ivec2 screen, bool recording) {
    if (!recording) return;
    const float scale = std::min(static_cast<float>(screen.x) / kReference.x, static_cast<float>(screen.y) / kReference.y);
    const float height = std::max(kHeight * scale, kSmallestText);
    const glm::vec2 at{kLeft * scale, kTop * scale};
    const float dot = height * 0.6f;
    const glm::vec2 dotMin{at.x, at.y + (height - dot) / 2};
    list.ui.push_back(render::UiRect{dotMin, dotMin + glm::vec2(dot), kRed, 1, 0, false});
    const float textLeft = at.x + dot * 1.5f;
    list.ui.push_back(render::UiText{{textLeft, at.y}, {textLeft + kTextWidth * height / kHeight, at.y + height}, kText,
                                     height, kRed, render::UiText::Left});
}

}  // namespace sb::RecordingBadge
