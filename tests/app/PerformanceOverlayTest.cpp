/*
 * Checks the frame-rate overlay by feeding frames in through Record, then reading its figures back
 * or looking at the items AppendTo puts in a draw list. The overlay starts hidden and F3 flips it,
 * so a test that wants items drawn presses F3 first, while Record counts frames either way. The
 * last test loads a level and compares each drawn box with the minimap's at three window sizes.
 */
#include "app/PerformanceOverlay.h"

#include <gtest/gtest.h>

#include <variant>

#include "gameplay/LevelFixture.h"
#include "platform/engine/Input.h"
#include "platform/ui/RectTransform.h"
#include "support/CaseNames.h"

namespace sb {
namespace {

TEST(PerformanceOverlay, F3ShowsAndHidesIt) {
    PerformanceOverlay overlay;
    render::DrawList list;
    overlay.AppendTo(list, {1280, 720});
    // The same list is used again below, so the later check needs it to be empty here.
    EXPECT_TRUE(list.ui.empty());
    EXPECT_FALSE(overlay.OnKeyDown("F2"));
    EXPECT_TRUE(overlay.OnKeyDown("F3"));
    EXPECT_TRUE(overlay.IsShown());
    overlay.Record(1.0f / 60, {11, 76000}, 0.0005);
    overlay.AppendTo(list, {1280, 720});
    EXPECT_FALSE(list.ui.empty());
    EXPECT_TRUE(overlay.OnKeyDown("F3"));
    EXPECT_FALSE(overlay.IsShown());
}

TEST(PerformanceOverlay, CountsFramesOfTheLastSecondAndKeepsAFewSeconds) {
    PerformanceOverlay overlay;
    // 600 frames of 1/30 s are 20 seconds, far more than the graph holds; 0.002 s of physics reads
    // as 2.00 ms.
    for (int i = 0; i < 600; ++i) overlay.Record(1.0f / 30, {3, 1200}, 0.002);
    EXPECT_NEAR(overlay.FramesPerSecond(), 30, 1);
    EXPECT_NE(overlay.SummaryLine().find("30 fps"), std::string::npos);
    EXPECT_NE(overlay.SummaryLine().find("3 draw calls"), std::string::npos);
    EXPECT_NE(overlay.SummaryLine().find("1200 triangles"), std::string::npos);
    EXPECT_NE(overlay.SummaryLine().find("physics 2.00 ms"), std::string::npos);
    // The graph holds about five seconds: 150 bars at 30 fps, not 600.
    overlay.OnKeyDown("F3");
    render::DrawList list;
    overlay.AppendTo(list, {1280, 720});
    int rects = 0;
    for (const render::UiItem& item : list.ui) rects += std::holds_alternative<render::UiRect>(item);
    // Rectangles other than bars are counted too, so the bounds leave room around 150.
    EXPECT_LT(rects, 170);
    EXPECT_GT(rects, 100);
}

TEST(PerformanceOverlay, AtAVeryHighFrameRateItKeepsTheNewestFrames) {
    PerformanceOverlay overlay;
    // 2000 frames of 0.05 s, then 1000 of 0.002 s, which last 2 seconds: the last second holds
    // fast frames only, and 1 / 0.002 = 500. A history that filled up and turned new frames away
    // would still say 20.
    for (int i = 0; i < 3000; ++i) overlay.Record(i < 2000 ? 0.05f : 0.002f, {}, 0);
    EXPECT_NEAR(overlay.FramesPerSecond(), 500, 5);
}

// Over a level, at any window size, the overlay hides none of the map in the corner.
struct WindowCase {
    const char* name;
    glm::ivec2 window;
};
SB_PRINTABLE_CASE(WindowCase)

class PerformanceOverlayOverALevel : public testing::SandboxTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(PerformanceOverlayOverALevel, KeepsClearOfTheMinimap) {
    const glm::ivec2 window = GetParam().window;
    Screen::SetSize(window.x, window.y);
    SceneManager::LoadScene("Level3");
    Frames(2);
    GameObject* map = Engine::Get().Find("MiniMap");
    ASSERT_NE(map, nullptr);
    const ScreenRect panel = map->GetComponent<RectTransform>()->Rect();
    PerformanceOverlay overlay;
    overlay.OnKeyDown("F3");
    overlay.Record(1.0f / 60, {11, 76000}, 0.0005);
    render::DrawList list;
    overlay.AppendTo(list, window);
    // An empty list would pass the loop without checking anything.
    ASSERT_FALSE(list.ui.empty());
    for (const render::UiItem& item : list.ui) {
        const auto* text = std::get_if<render::UiText>(&item);
        const glm::vec2 min = text ? text->min : std::get<render::UiRect>(item).min;
        const glm::vec2 max = text ? text->max : std::get<render::UiRect>(item).max;
        // Boxes overlap only when they do so on both axes; the strict comparisons let edges touch.
        const bool overlaps = min.x < panel.max.x && panel.min.x < max.x && min.y < panel.max.y && panel.min.y < max.y;
        EXPECT_FALSE(overlaps) << "an item at " << min.x << "," << min.y;
        EXPECT_LE(max.x, static_cast<float>(window.x));
    }
    Screen::SetSize(1280, 720);
}

INSTANTIATE_TEST_SUITE_P(Windows, PerformanceOverlayOverALevel,
                         ::testing::Values(WindowCase{"Wide", {1280, 720}}, WindowCase{"Small", {800, 600}},
                                           WindowCase{"Portrait", {720, 1280}}),
                         testing::CaseName{});

}  // namespace
}  // namespace sb
