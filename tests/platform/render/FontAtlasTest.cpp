// Measuring and laying out text for the HUD, without any OpenGL.
#include "platform/render/FontAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/CaseNames.h"

namespace sb::render {
namespace {

class RenderFont : public ::testing::Test {
protected:
    // Loads the font once for a whole suite instead of once per test. RenderFontAlign inherits
    // this and is a suite of its own, so the same static atlas is loaded again there.
    static void SetUpTestSuite() { ASSERT_TRUE(font_.Load(SB_FONT_PATH)) << font_.Error(); }

    // The box is 200 wide and 40 high, room for exactly two lines at size 20.
    static UiText Label(std::string text, UiText::Align align) {
        return UiText{{100, 50}, {300, 90}, std::move(text), 20, {1, 1, 1, 1}, align};
    }

    static std::vector<GlyphQuad> LayOut(const UiText& text) {
        std::vector<GlyphQuad> quads;
        font_.Layout(text, quads);
        return quads;
    }

    static inline FontAtlas font_;
};

TEST_F(RenderFont, WidthFollowsTheSizeAtEverySize) {
    // Sizes below, between and above the baked ones scale the nearest bake.
    const float perPixel = font_.Measure("Level Complete", 24).x / 24.0f;
    for (float size : {10.0f, 24.0f, 40.0f, 64.0f, 150.0f}) {
        glm::vec2 measured = font_.Measure("Level Complete", size);
        EXPECT_NEAR(measured.x / size, perPixel, perPixel * 0.03f) << "size " << size;
        // The height of a line is the requested size itself, whichever bake is scaled.
        EXPECT_FLOAT_EQ(measured.y, size);
    }
}

TEST_F(RenderFont, LinesStackAndTheWidestLineCounts) {
    glm::vec2 one = font_.Measure("Time", 20);
    glm::vec2 wide = font_.Measure("Time left", 20);
    // Three lines of 20 make 60. The widest is in the middle, so taking the first or the last
    // line's width would fail.
    glm::vec2 both = font_.Measure("Time\nTime left\nTime", 20);
    EXPECT_FLOAT_EQ(both.x, wide.x);
    EXPECT_FLOAT_EQ(both.y, 60);
    EXPECT_GT(wide.x, one.x);
}

TEST_F(RenderFont, NothingToMeasure) {
    EXPECT_EQ(font_.Measure("", 20), glm::vec2(0, 0));
    // No size and a negative size measure as nothing, so a caller never gets a negative extent.
    EXPECT_EQ(font_.Measure("abc", 0), glm::vec2(0, 0));
    EXPECT_EQ(font_.Measure("abc", -4), glm::vec2(0, 0));
}

TEST_F(RenderFont, AccentedTextIsOneGlyphPerLetter) {
    // "é" in UTF-8 is two bytes but one letter as wide as its Latin-1 glyph.
    EXPECT_FLOAT_EQ(font_.Measure("caf\xC3\xA9", 20).x, font_.Measure("cafe", 20).x -
                                                            font_.Measure("e", 20).x +
                                                            font_.Measure("\xC3\xA9", 20).x);
    // One quad for the two bytes: the layout decodes UTF-8 as the measuring does.
    EXPECT_EQ(LayOut(Label("\xC3\xA9", UiText::Left)).size(), 1u);
}

TEST_F(RenderFont, TheDashesOfTheNoticesHaveGlyphsOfTheirOwn) {
    // A character missing from the atlas measures as a question mark, so a width unlike the mark's
    // shows that the dash has its own glyph.
    const float mark = font_.Measure("?", 20).x;
    const float em = font_.Measure("\xE2\x80\x94", 20).x, en = font_.Measure("\xE2\x80\x93", 20).x;
    EXPECT_NE(em, mark) << "em dash";
    EXPECT_NE(en, mark) << "en dash";
    EXPECT_GT(em, en);
}

TEST_F(RenderFont, UnknownOrBrokenCharactersShowAsQuestionMarks) {
    float mark = font_.Measure("?", 20).x;
    // The three bytes are one character and give one mark, not three.
    EXPECT_FLOAT_EQ(font_.Measure("\xE2\x82\xAC", 20).x, mark) << "euro sign, not in the atlas";
    EXPECT_FLOAT_EQ(font_.Measure("\xC3", 20).x, mark) << "cut-off sequence";
    EXPECT_FLOAT_EQ(font_.Measure("\x80", 20).x, mark) << "stray continuation byte";
}

struct Alignment {
    const char* name;
    UiText::Align align;
    float expectedLeft;  // where the text starts, with `width` the text's width
    float widthShare;    // ... minus this share of the width
};
SB_PRINTABLE_CASE(Alignment)

class RenderFontAlign : public RenderFont, public ::testing::WithParamInterface<Alignment> {};

TEST_P(RenderFontAlign, LineSitsWhereItsAlignmentPutsIt) {
    UiText text = Label("Coins 500", GetParam().align);
    float width = font_.Measure(text.text, text.size).x;
    std::vector<GlyphQuad> quads = LayOut(text);
    // Nine characters make eight quads. Stopping here on a wrong count also keeps front() and
    // back() below from an empty list.
    ASSERT_EQ(quads.size(), 8u) << "the space has no quad";
    float left = quads.front().min.x, right = quads.back().max.x;
    // For a text 80 wide, Left starts at 100, Centre at 200 - 40 = 160 and Right at 300 - 80 =
    // 220.
    float expected = GetParam().expectedLeft - GetParam().widthShare * width;
    // The ink of a glyph begins and ends a little off its advance, hence the few pixels of slack
    // at both ends.
    EXPECT_NEAR(left, expected, 3.0f);
    EXPECT_NEAR(right, expected + width, 3.0f);
    for (const GlyphQuad& q : quads) {
        EXPECT_GE(q.min.y, text.min.y);
        EXPECT_LE(q.max.y, text.max.y);
        // An empty or mirrored piece of the atlas would fail here.
        EXPECT_LT(q.uvMin.x, q.uvMax.x);
    }
}

INSTANTIATE_TEST_SUITE_P(RenderAlignments, RenderFontAlign,
                         ::testing::Values(Alignment{"Left", UiText::Left, 100, 0},
                                           Alignment{"Centre", UiText::Centre, 200, 0.5f},
                                           Alignment{"Right", UiText::Right, 300, 1}),
                         ::sb::testing::CaseName{});

TEST_F(RenderFont, LinesAreCentredAsABlock) {
    UiText text = Label("A\nB", UiText::Left);
    std::vector<GlyphQuad> quads = LayOut(text);
    ASSERT_EQ(quads.size(), 2u);
    // The box runs from 50 to 90, so its middle is 70: two lines of 20 fill it, the first ending
    // and the second beginning about there. Centring each line by itself would put both across the
    // middle.
    float middle = (text.min.y + text.max.y) / 2;
    EXPECT_LT(quads[0].max.y, middle + 2);
    EXPECT_GT(quads[1].min.y, middle - 2);
}

TEST(RenderFontFile, MissingFontSaysWhichFile) {
    // An atlas of its own, so the failed load does not touch the one the other tests share.
    FontAtlas font;
    EXPECT_FALSE(font.Load("/nonexistent/font.ttf"));
    EXPECT_NE(font.Error().find("/nonexistent/font.ttf"), std::string::npos);
    EXPECT_FALSE(font.Loaded());
    // Measuring stays allowed after a failed load and gives zero, as for empty text.
    EXPECT_EQ(font.Measure("abc", 20), glm::vec2(0, 0));
}

}  // namespace
}  // namespace sb::render
