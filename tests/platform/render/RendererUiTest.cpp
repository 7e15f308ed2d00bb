// The UI pass in pixels: rects with their fill amount, list order, text inside its rect.
#include "RenderFixture.h"

namespace sb::render {
namespace {

using testing::Image;
using testing::Near;

class RenderUi : public testing::RenderFixture {
protected:
    // The sky is black, so a lit pixel in these tests can only come from the items a test adds to
    // list.ui.
    static DrawList BlackScreen() {
        DrawList list = PlainScene();
        list.lighting.skyColour = {0, 0, 0};
        return list;
    }
};

TEST_F(RenderUi, HalfFilledRectCoversOnlyItsLeftHalf) {
    DrawList list = BlackScreen();
    // The rect is 80 wide, from x 8 to 88, so a fill of 0.5 ends at 8 + 40 = 48. The probes at 46
    // and 50 sit two pixels either side of that edge.
    list.ui.push_back(UiRect{{8, 8}, {88, 56}, {1, 1, 1, 1}, 0.5f});
    Image image = Draw(list);

    EXPECT_TRUE(Near(image.At(10, 30), {1, 1, 1}));
    EXPECT_TRUE(Near(image.At(46, 30), {1, 1, 1}));
    EXPECT_TRUE(Near(image.At(50, 30), {0, 0, 0}));
    EXPECT_TRUE(Near(image.At(86, 30), {0, 0, 0}));
    EXPECT_TRUE(Near(image.At(20, 4), {0, 0, 0})) << "nothing above the rect";
}

TEST_F(RenderUi, OriginIsTheTopLeftOfTheWindow) {
    DrawList list = BlackScreen();
    list.ui.push_back(UiRect{{0, 0}, {20, 10}, {0, 1, 0, 1}});
    Image image = Draw(list);
    EXPECT_TRUE(Near(image.At(2, 2), {0, 1, 0}));
    // A probe low in the frame, below the 10-high rect, tells a y axis that runs downwards from
    // one that runs upwards.
    EXPECT_TRUE(Near(image.At(2, 60), {0, 0, 0}));
    EXPECT_TRUE(Near(image.At(90, 2), {0, 0, 0}));
}

TEST_F(RenderUi, LaterItemsDrawOverEarlierOnesAndBlend) {
    DrawList list = BlackScreen();
    list.ui.push_back(UiRect{{0, 0}, {60, 60}, {1, 0, 0, 1}});
    list.ui.push_back(UiRect{{30, 0}, {90, 60}, {0, 0, 1, 1}});
    // White at alpha 0.5 over red gives 0.5 + 0.5 = 1 in red and 0.5 + 0 = 0.5 in green and blue.
    // The check below allows 0.02 for rounding.
    list.ui.push_back(UiRect{{0, 40}, {90, 60}, {1, 1, 1, 0.5f}});
    Image image = Draw(list);
    EXPECT_TRUE(Near(image.At(10, 20), {1, 0, 0}));
    EXPECT_TRUE(Near(image.At(45, 20), {0, 0, 1})) << "the second rect is on top where they overlap";
    EXPECT_TRUE(Near(image.At(10, 50), {1, 0.5f, 0.5f}, 0.02f)) << "half-transparent white over red";
}

TEST_F(RenderUi, TextDrawsInsideItsRectOnly) {
    DrawList list = BlackScreen();
    UiText text;
    text.min = {20, 20};
    text.max = {76, 44};
    text.text = "HIT";
    text.size = 20;
    text.colour = {1, 1, 1, 1};
    text.align = UiText::Centre;
    list.ui.push_back(text);
    Image image = Draw(list);

    int inside = 0, outside = 0;
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) {
            // The text is white, so the red channel alone shows whether a pixel is lit.
            bool lit = image.At(x, y).r > 0.2f;
            // The maximum edges are exclusive: the last column inside is 75 and the last row is
            // 43.
            bool inRect = x >= 20 && x < 76 && y >= 20 && y < 44;
            (inRect ? inside : outside) += lit ? 1 : 0;
        }
    }
    // Without a minimum inside, a frame with no text at all would pass the check on the outside
    // pixels.
    EXPECT_GT(inside, 30);
    EXPECT_EQ(outside, 0);
}

TEST_F(RenderUi, EmptyTextDrawsNothing) {
    DrawList list = BlackScreen();
    list.ui.push_back(UiText{{0, 0}, {96, 64}, "", 20, {1, 1, 1, 1}, UiText::Left});
    Image image = Draw(list);
    EXPECT_TRUE(Near(image.At(10, 32), {0, 0, 0}));
    // Black pixels alone would not show a wasted draw, so the count must be zero too. This also
    // relies on the plain scene adding no draw calls of its own.
    EXPECT_EQ(renderer().Stats().drawCalls, 0);
}

TEST_F(RenderUi, MeasureTextGrowsWithTheText) {
    glm::vec2 short_ = renderer().MeasureText("Score", 24);
    glm::vec2 long_ = renderer().MeasureText("Score: 1000", 24);
    EXPECT_GT(short_.x, 0);
    EXPECT_GT(long_.x, short_.x);
    // The height is the requested size, however long the text is.
    EXPECT_FLOAT_EQ(long_.y, 24);
}

TEST_F(RenderUi, WithoutItsFontTheUiStillDrawsRects) {
    Renderer fontless;
    // A missing font does not make Init fail. The path turns up in LastError instead, and text
    // then measures as zero.
    ASSERT_TRUE(fontless.Init("/nonexistent/font.ttf"));
    EXPECT_NE(fontless.LastError().find("/nonexistent/font.ttf"), std::string::npos);
    EXPECT_EQ(fontless.MeasureText("Score", 24), glm::vec2(0, 0));

    DrawList list = BlackScreen();
    list.ui.push_back(UiRect{{0, 0}, {40, 40}, {0, 1, 0, 1}});
    list.ui.push_back(UiText{{40, 0}, {96, 40}, "Score", 24, {1, 1, 1, 1}, UiText::Left});
    // The fixture's Draw is not used for this second renderer, so the test makes and binds a
    // target of its own.
    OffscreenTarget target;
    ASSERT_TRUE(target.Create({96, 64}));
    target.Bind();
    fontless.Draw(list, {96, 64});
    // Pixels are read from the target that is bound, so this must come before BindWindow.
    Image image{{96, 64}, ReadPixels({96, 64})};
    OffscreenTarget::BindWindow();
    EXPECT_TRUE(Near(image.At(20, 20), {0, 1, 0}));
    // This point lies within the text's rect, which starts at x 40, and stays black because there
    // are no glyphs to draw.
    EXPECT_TRUE(Near(image.At(60, 20), {0, 0, 0}));
}

}  // namespace
}  // namespace sb::render
