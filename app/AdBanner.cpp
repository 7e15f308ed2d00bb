/*
 * Appends a flat strip and its label to the UI list while AdFacade reports a banner, and nothing
 * otherwise. It keeps no state: size and position are asked of AdFacade on each call. The strip
 * spans the full screen width, while its height follows the screen's scale.
 */
#include "app/AdBanner.h"

#include <algorithm>

#include "platform/packages/AdFacade.h"

namespace sb::AdBanner {
namespace {

// In the game's layout units (a 1280x720 screen): a phone's 50 and 100 point banners.
constexpr glm::vec2 kReference{1280, 720};
constexpr float kStandardHeight = 50, kLargeHeight = 100;
constexpr float kTextShare = 0.44f;  // of the strip's height
constexpr float kSmallestText = 12;

}  // namespace

void AppendTo(render::DrawList& list, glm::ivec2 screen) {
    if (!AdFacade::IsBannerShowing()) return;
    // The smaller ratio counts: 1920x1080 gives 1.5, so a standard strip is 75 pixels high.
    const float scale = std::min(static_cast<float>(screen.x) / kReference.x, static_cast<float>(screen.y) / kReference.y);
    const float height = (AdFacade::ShownBannerSize() == AdFacade::BannerSize::Large ? kLargeHeight : kStandardHeight) * scale;
    const float width = static_cast<float>(screen.x);
    const float top = AdFacade::ShownBannerPosition() == AdFacade::BannerPosition::Top ? 0 : static_cast<float>(screen.y) - height;
    list.ui.push_back(render::UiRect{{0, top}, {width, top + height}, {0.93f, 0.93f, 0.9f, 1}});
    list.ui.push_back(render::UiRect{{0, top + height - 2 * scale}, {width, top + height}, {0.55f, 0.55f, 0.55f, 1}});
    // The minimum text size takes over once the strip is lower than about 27 pixels (0.44 * 27 =
    // 11.9).
    list.ui.push_back(render::UiText{{0, top}, {width, top + height}, kText, std::max(kTextShare * height, kSmallestText),
                                     {0.25f, 0.25f, 0.3f, 1}, render::UiText::Centre});
}

}  // namespace sb::AdBanner
