// How UI items become quads: fill amounts, the overlay tint first, list order kept.
#include "platform/render/UiBatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/CaseNames.h"

namespace sb::render {
namespace {

// These tests read the built vertices on the CPU and open no window, so they derive from the plain
// test class instead of RenderFixture.
class RenderUiBatch : public ::testing::Test {
protected:
    // Runs once per suite, and RenderUiFill inherits it as a suite of its own, so Load can be
    // called again on the same static font_ within one process.
    static void SetUpTestSuite() { ASSERT_TRUE(font_.Load(SB_FONT_PATH)) << font_.Error(); }

    // A fresh batch for each call keeps one list's vertices out of the next; the result is
    // returned by value because the batch ends with the call.
    static std::vector<UiVertex> Build(const DrawList& list) {
        UiBatch batch;
        batch.Build(list, {800, 600}, font_);
        return batch.Vertices();
    }

    // With no vertices the result stays -1, which is what the Fill cases expect when nothing is
    // drawn.
    static float RightEdge(const std::vector<UiVertex>& vertices) {
        float right = -1;
        for (const UiVertex& v : vertices) right = std::max(right, v.position.x);
        return right;
    }

    static inline FontAtlas font_;
};

struct Fill {
    const char* name;
    float amount;
    float rightEdge;  // -1: nothing drawn
};
SB_PRINTABLE_CASE(Fill)

class RenderUiFill : public RenderUiBatch, public ::testing::WithParamInterface<Fill> {};

TEST_P(RenderUiFill, FillsFromTheLeft) {
    DrawList list;
    // The rect is 200 wide from x = 100, so an amount of 0.1 ends at 100 + 20 = 120. Amounts above
    // 1 stop at 300; zero, negative and NaN amounts give no vertices.
    list.ui.push_back(UiRect{{100, 10}, {300, 30}, {1, 1, 1, 1}, GetParam().amount});
    std::vector<UiVertex> vertices = Build(list);
    EXPECT_FLOAT_EQ(RightEdge(vertices), GetParam().rightEdge);
    if (!vertices.empty()) {
        for (const UiVertex& v : vertices) EXPECT_GE(v.position.x, 100.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(RenderAmounts, RenderUiFill,
                         ::testing::Values(Fill{"Full", 1, 300}, Fill{"Half", 0.5f, 200}, Fill{"Tenth", 0.1f, 120},
                                           Fill{"Empty", 0, -1}, Fill{"Negative", -0.5f, -1},
                                           Fill{"Overfull", 1.7f, 300},
                                           Fill{"NotANumber", std::numeric_limits<float>::quiet_NaN(), -1}),
                         ::sb::testing::CaseName{});

// A cooldown ring half full covers the right half of the circle inscribed in its rect, clockwise from the top.
TEST_F(RenderUiBatch, AHalfFullRingCoversTheRightHalfOfItsCircle) {
    DrawList list;
    // The circle has its centre at (150, 150) and a radius of 50, which the bounds below are
    // measured from.
    UiRect ring{{100, 100}, {200, 200}, {1, 1, 1, 1}, 0.5f};
    ring.ring = true;
    list.ui.push_back(ring);
    const std::vector<UiVertex> vertices = Build(list);
    ASSERT_FALSE(vertices.empty());
    for (const UiVertex& v : vertices) {
        EXPECT_GE(v.position.x, 150.0f - 0.01f);
        const float fromCentre = std::hypot(v.position.x - 150.0f, v.position.y - 150.0f);
        EXPECT_LE(fromCentre, 50.01f);
        EXPECT_GE(fromCentre, 41.0f);  // a ring, not a disc
    }
    list.ui.clear();
    ring.fillAmount = 0;
    list.ui.push_back(ring);
    EXPECT_TRUE(Build(list).empty());
}

TEST_F(RenderUiBatch, OverlayComesFirstAsAVignetteFromTheEdges) {
    DrawList list;
    list.ui.push_back(UiRect{{0, 0}, {10, 10}, {0, 1, 0, 1}});
    list.overlay.colour = {0.8f, 0, 0, 0.4f};
    std::vector<UiVertex> vertices = Build(list);
    // Each trapezoid is two triangles, six vertices, so the vignette takes 48 and the rect's own
    // six follow.
    constexpr std::size_t kVignette = 2 * 4 * 6;  // two bands of four trapezoids
    ASSERT_EQ(vertices.size(), kVignette + 6);
    EXPECT_EQ(vertices[0].colour, list.overlay.colour) << "full strength at the edge";
    // Only the vignette's vertices are passed in, so the UI rect cannot affect the result.
    EXPECT_FLOAT_EQ(RightEdge({vertices.begin(), vertices.begin() + kVignette}), 800);
    for (std::size_t i = 0; i < kVignette; ++i) {
        const glm::vec2 p = vertices[i].position;
        // This is the central half of the 800 by 600 screen in each direction; the bounds are
        // strict, so vertices exactly on its border are not checked.
        const bool inMiddle = p.x > 200 && p.x < 600 && p.y > 150 && p.y < 450;
        if (inMiddle) {
            EXPECT_EQ(vertices[i].colour.a, 0.0f) << "the middle stays clear, at " << p.x << "," << p.y;
        }
    }
    EXPECT_EQ(vertices[kVignette].colour, glm::vec4(0, 1, 0, 1));

    // An overlay with zero alpha adds no vertices at all, leaving just the rect's six.
    list.overlay.colour.a = 0;
    EXPECT_EQ(Build(list).size(), 6u);
}

TEST_F(RenderUiBatch, ItemsKeepTheirListOrder) {
    DrawList list;
    list.ui.push_back(UiRect{{0, 0}, {10, 10}, {1, 0, 0, 1}});
    list.ui.push_back(UiText{{0, 0}, {100, 30}, "Go", 20, {0, 1, 0, 1}, UiText::Left});
    list.ui.push_back(UiRect{{0, 0}, {10, 10}, {0, 0, 1, 1}});
    std::vector<UiVertex> vertices = Build(list);
    // Six vertices per quad: the first rect holds 0 to 5, the glyphs 6 to 11 and 12 to 17, the
    // last rect 18 to 23.
    ASSERT_EQ(vertices.size(), 6u * 4);  // rect, two glyphs, rect
    EXPECT_EQ(vertices.front().colour, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(vertices[6].colour, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(vertices[12].colour, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(vertices.back().colour, glm::vec4(0, 0, 1, 1));
}

// Solid shapes and glyphs go in runs of their own kind, in list order, covering every vertex
// once: a rect, a word, a ring and a rect make three runs.
TEST_F(RenderUiBatch, SolidShapesAndGlyphsComeInRunsThatKeepTheOrder) {
    DrawList list;
    list.ui.push_back(UiRect{{0, 0}, {10, 10}, {1, 0, 0, 1}});
    list.ui.push_back(UiText{{0, 0}, {100, 30}, "Go", 20, {0, 1, 0, 1}, UiText::Left});
    list.ui.push_back(UiRect{{0, 0}, {40, 40}, {1, 1, 1, 1}, 0.5f, 0, true});
    list.ui.push_back(UiRect{{0, 0}, {10, 10}, {0, 0, 1, 1}});
    // The batch is kept here because Build returns only vertices, and the runs are read by
    // reference from it.
    UiBatch batch;
    batch.Build(list, {800, 600}, font_);
    const std::vector<UiRun>& runs = batch.Runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].glyphs, false);
    EXPECT_EQ(runs[1].glyphs, true);
    // The ring and the last rect are both solid and adjacent, so they share this run.
    EXPECT_EQ(runs[2].glyphs, false);
    EXPECT_EQ(runs[0].count, 6);
    EXPECT_EQ(runs[1].count, 12);  // two glyphs
    int next = 0;
    for (const UiRun& run : runs) {
        // Each run must start where the previous one ended; with the total checked after the loop,
        // this rules out gaps and overlaps.
        EXPECT_EQ(run.first, next);
        next += run.count;
    }
    EXPECT_EQ(next, static_cast<int>(batch.Vertices().size()));
    // White is the ring's colour, so the shared run starts with the ring and not with the blue
    // rect.
    EXPECT_EQ(batch.Vertices()[static_cast<std::size_t>(runs[2].first)].colour, glm::vec4(1, 1, 1, 1));
}

}  // namespace
}  // namespace sb::render

namespace sb::render {
namespace {

// A quarter turn stands a wide bar on end about its centre.
TEST_F(RenderUiBatch, ATurnedRectTurnsAboutItsCentre) {
    DrawList list;
    // The bar is 100 by 20 around (150, 110). Turned by a quarter, in radians, it becomes 20 by
    // 100: x from 140 to 160, y from 60 to 160.
    list.ui.push_back(UiRect{{100, 100}, {200, 120}, {1, 1, 1, 1}, 1, 1.5707964f});
    const std::vector<UiVertex> v = Build(list);
    ASSERT_EQ(v.size(), 6u);
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const UiVertex& vertex : v) {
        lo = glm::min(lo, vertex.position);
        hi = glm::max(hi, vertex.position);
    }
    EXPECT_NEAR(lo.x, 140, 1e-3);
    EXPECT_NEAR(hi.x, 160, 1e-3);
    EXPECT_NEAR(lo.y, 60, 1e-3);
    EXPECT_NEAR(hi.y, 160, 1e-3);
}

}  // namespace
}  // namespace sb::render
