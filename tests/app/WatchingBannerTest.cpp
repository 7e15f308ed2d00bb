// The band shown while a level is watched again, and the keys it takes.
#include "app/WatchingBanner.h"

#include <variant>

#include "platform/replay/RewatchFixture.h"

namespace sb {
namespace {

using WatchingBannerTest = replay::RewatchFixture;

// Takes the first text item the banner draws and writes its corners to min and max. When no text
// is drawn it returns an empty string and leaves both corners as they were, so check the string
// before reading them.
std::string BandText(glm::ivec2 screen, glm::vec2& min, glm::vec2& max) {
    render::DrawList list;
    WatchingBanner::AppendTo(list, screen);
    for (const render::UiItem& item : list.ui)
        if (const auto* text = std::get_if<render::UiText>(&item)) {
            min = text->min;
            max = text->max;
            return text->text;
        }
    return {};
}

TEST_F(WatchingBannerTest, ShowsOnlyWhileWatchingAndTakesOnlyItsKeys) {
    PlayTheLevelAfterTheMenu();
    glm::vec2 min, max;
    EXPECT_EQ(BandText({1280, 720}, min, max), "");
    EXPECT_FALSE(WatchingBanner::OnKeyDown("Space")) << "outside a watch Space is the game's";

    replay::Rewatch::Get().Request();
    Run(1);
    EXPECT_EQ(BandText({1280, 720}, min, max), "REPLAY 1x     SPACE: 2x     ESC: back");
    EXPECT_FALSE(WatchingBanner::OnKeyDown("J"));
    EXPECT_TRUE(WatchingBanner::OnKeyDown("Space"));
    // Space moves the speed from 1 to 2, and the gamepad button below brings it back to 1. The
    // text names the speed that the next press would give.
    EXPECT_EQ(replay::Rewatch::Get().speed(), 2);
    EXPECT_EQ(WatchingBanner::Text(), "REPLAY 2x     SPACE: 1x     ESC: back");
    EXPECT_TRUE(WatchingBanner::OnKeyDown("Gamepad X"));
    EXPECT_EQ(replay::Rewatch::Get().speed(), 1);
    EXPECT_TRUE(WatchingBanner::OnKeyDown("Escape"));
    EXPECT_TRUE(replay::Rewatch::Get().skipping());
    // A result of 0 from rfind with position 0 means the text starts with this prefix; what
    // follows it is left open.
    EXPECT_EQ(WatchingBanner::Text().rfind("REPLAY  back to the result... ", 0), 0u);
    Run(1);
    EXPECT_EQ(WatchingBanner::Text(), "");
}

// Between the stick and the attack buttons at the foot of the HUD, on every window.
TEST_F(WatchingBannerTest, SitsInsideTheWindowAtTheFoot) {
    PlayTheLevelAfterTheMenu();
    replay::Rewatch::Get().Request();
    Run(1);
    for (glm::ivec2 screen : {glm::ivec2{1280, 720}, glm::ivec2{800, 600}, glm::ivec2{2560, 1080}, glm::ivec2{720, 1280}}) {
        glm::vec2 min, max;
        ASSERT_FALSE(BandText(screen, min, max).empty());
        EXPECT_GE(min.x, 0);
        EXPECT_LE(max.x, static_cast<float>(screen.x));
        EXPECT_GT(min.y, static_cast<float>(screen.y) * 0.75f) << screen.x << "x" << screen.y;
        EXPECT_LT(max.y, static_cast<float>(screen.y));
        // The allowed distance from the centre grows with the window's height: 10 pixels at 720
        // high, about 17.8 at 1280.
        EXPECT_NEAR((min.x + max.x) / 2, static_cast<float>(screen.x) / 2, 10 * static_cast<float>(screen.y) / 720);
    }
}

}  // namespace
}  // namespace sb
