#include "app/WatchingBanner.h"

#include <algorithm>

#include "platform/replay/Rewatch.h"

namespace sb::WatchingBanner {
namespace {

// In the game's layout units (a 1280x720 screen): between the stick and the
// attack buttons at the foot of the level's HUD.
constexpr glm::vec2 kReference{1280, 720};
constexpr float kWidth = 600, kHeight = 56, kMargin = 24;

}  // namespace

bool OnKeyDown(const std::string& key) {
    replay::Rewatch& rewatch = replay::Rewatch::Get();
    if (!rewatch.watching()) return false;
    if (key == kSpeedKey || key == kGamepadSpeedKey) rewatch.SetSpeed(rewatch.speed() == 1 ? 2 : 1);
    else if (key == kBackKey || key == kGamepadBackKey) rewatch.SkipToEnd();
    else return false;
    return true;
}

std::string Text() {
    const replay::Rewatch& rewatch = replay::Rewatch::Get();
    if (!rewatch.watching()) return {};
    if (rewatch.skipping())
        return "REPLAY  back to the result... " + std::to_string(static_cast<int>(rewatch.progress() * 100)) + " %";
    const bool fast = rewatch.speed() == 2;
    return std::string("REPLAY ") + (fast ? "2x" : "1x") + "     SPACE: " + (fast ? "1x" : "2x") + "     ESC: back";
}

void AppendTo(render::DrawList& list, glm::ivec2 screen) {
    const std::string text = Text();
    if (text.empty()) return;
    // Scaled as the game's own screens are, so the whole reference screen fits.
    const float scale = std::min(static_cast<float>(screen.x) / kReference.x, static_cast<float>(screen.y) / kReference.y);
    const glm::vec2 size{kWidth * scale, kHeight * scale};
    const glm::vec2 min{(static_cast<float>(screen.x) - size.x) / 2, static_cast<float>(screen.y) - (kMargin + kHeight) * scale};
    list.ui.push_back(render::UiRect{min, min + size, {0.03f, 0.04f, 0.06f, 0.82f}});
    list.ui.push_back(render::UiRect{min, {min.x + 8 * scale, min.y + size.y}, {0.9f, 0.2f, 0.15f, 1}});
    list.ui.push_back(render::UiText{{min.x + 20 * scale, min.y}, {min.x + size.x - 12 * scale, min.y + size.y}, text,
                                     28 * scale, {0.95f, 0.95f, 0.97f, 1}, render::UiText::Centre});
}

}  // namespace sb::WatchingBanner
