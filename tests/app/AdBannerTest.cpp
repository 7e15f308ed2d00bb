// The simulated banner is drawn while it is shown, as a strip across the window where it was
// asked for (the top, in the standard size, from the menu), and not at all once hidden.
#include "app/AdBanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "platform/packages/AdFacade.h"

namespace sb {
namespace {

class AdBannerStrip : public ::testing::Test {
protected:
    void SetUp() override {
        AdFacade::Reset();
        AdFacade::Initialize();
    }
    void TearDown() override { AdFacade::Reset(); }
    static render::UiRect Strip(glm::ivec2 screen) {
        render::DrawList list;
        AdBanner::AppendTo(list, screen);
        if (list.ui.empty()) return {};
        EXPECT_TRUE(std::any_of(list.ui.begin(), list.ui.end(), [](const render::UiItem& item) {
            const auto* text = std::get_if<render::UiText>(&item);
            return text && text->text == AdBanner::kText && text->size >= 12;
        }));
        return std::get<render::UiRect>(list.ui.front());
    }
};

TEST_F(AdBannerStrip, ShowsAcrossTheTopWhileShownAndGoesWhenHidden) {
    EXPECT_EQ(Strip({1280, 720}).max, glm::vec2(0)) << "no banner asked for";
    AdFacade::ShowBanner(AdFacade::BannerPosition::Top, AdFacade::BannerSize::Standard);
    const render::UiRect top = Strip({1280, 720});
    EXPECT_EQ(top.min, glm::vec2(0, 0));
    EXPECT_EQ(top.max, glm::vec2(1280, 50));
    const render::UiRect portrait = Strip({720, 1280});
    EXPECT_FLOAT_EQ(portrait.max.x, 720);
    EXPECT_FLOAT_EQ(portrait.max.y, 50 * 720.0f / 1280);
    AdFacade::HideBanner();
    EXPECT_EQ(Strip({1280, 720}).max, glm::vec2(0));
}

TEST_F(AdBannerStrip, ALargeBannerAtTheFootIsTwiceAsTall) {
    AdFacade::ShowBanner(AdFacade::BannerPosition::Bottom, AdFacade::BannerSize::Large);
    const render::UiRect foot = Strip({1280, 720});
    EXPECT_EQ(foot.min, glm::vec2(0, 620));
    EXPECT_EQ(foot.max, glm::vec2(1280, 720));
}

}  // namespace
}  // namespace sb
