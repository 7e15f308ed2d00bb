// F9's recording shows as a small red "REC" in the top-left corner, above the level's power
// bar, readable at every window size; nothing shows while nothing is recorded.
#include "app/RecordingBadge.h"

#include <gtest/gtest.h>

#include <variant>

#include "support/CaseNames.h"

namespace sb {
namespace {

TEST(RecordingBadge, NothingShowsWhileNothingIsRecorded) {
    render::DrawList list;
    RecordingBadge::AppendTo(list, {1280, 720}, false);
    EXPECT_TRUE(list.ui.empty());
}

struct BadgeCase {
    const char* name;
    glm::ivec2 window;
};
SB_PRINTABLE_CASE(BadgeCase)

class RecordingBadgeAt : public ::testing::TestWithParam<BadgeCase> {};

TEST_P(RecordingBadgeAt, ARedRecSitsAboveThePowerBar) {
    const glm::vec2 window(GetParam().window);
    // The tighter side against 1280 by 720 sets the scale. At 800 by 600 that is min(0.625, 0.833)
    // = 0.625, so the badge must end by x = 125; at 720 by 1280 it is 0.5625.
    const float scale = std::min(window.x / 1280, window.y / 720);
    render::DrawList list;
    RecordingBadge::AppendTo(list, GetParam().window, true);
    int texts = 0;
    for (const render::UiItem& item : list.ui) {
        const auto* text = std::get_if<render::UiText>(&item);
        const glm::vec2 min = text ? text->min : std::get<render::UiRect>(item).min;
        const glm::vec2 max = text ? text->max : std::get<render::UiRect>(item).max;
        const glm::vec4 colour = text ? text->colour : std::get<render::UiRect>(item).colour;
        // Checked for rectangles as well as text, so a backing in another colour would fail.
        EXPECT_GT(colour.r, 0.8f);
        EXPECT_LT(colour.g, 0.3f);
        EXPECT_GE(min.x, 0);
        EXPECT_GE(min.y, 0);
        EXPECT_LE(max.x, 200 * scale) << "in the corner";
        if (!text) continue;
        ++texts;
        EXPECT_EQ(text->text, "REC");
        EXPECT_GE(text->size, 12);
        // Letters are reckoned to end at three quarters of the text size. In portrait the limit is
        // 20 * 0.5625 + 1 = 12.25, so text of size 12 may start no lower than y = 3.25.
        EXPECT_LE(text->min.y + text->size * 0.75f, 20 * scale + 1) << "its letters end above the power bar";
    }
    // Also fails when nothing was drawn, which the loop alone would let pass.
    EXPECT_EQ(texts, 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, RecordingBadgeAt,
                         ::testing::Values(BadgeCase{"Wide", {1280, 720}}, BadgeCase{"Small", {800, 600}},
                                           BadgeCase{"Portrait", {720, 1280}}),
                         testing::CaseName{});

}  // namespace
}  // namespace sb
