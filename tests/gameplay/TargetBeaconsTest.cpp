// Target beacons: one for each standing target the camera can see, its
// diamond above the target on screen, fainter the further away, its column
// cut short rather than leaving the screen, and gone with its target.
#include "gameplay/TargetBeacons.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/packages/MapMarker.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/CaseNames.h"
#include "support/EngineFixture.h"

namespace sb {
namespace {

// A camera at the origin looking north (+z) over a 1280x720 screen.
class Beacons : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1280, 720);
        GameObject& eye = Make("Main Camera");
        GameObject& element = Make("TargetBeacons");
        element.AddComponent<RectTransform>().Stretch();
        beacons = &element.AddComponent<TargetBeacons>();
        beacons->camera = &eye.AddComponent<Camera>();
        beacons->height = 10;
    }
    static GameObject& Target(const char* name, glm::vec3 at) {
        GameObject& o = Engine::Get().CreateObject(name);
        o.transform().SetPosition(at);
        o.AddComponent<MapMarker>();
        return o;
    }
    static GameObject& Part(int beacon, const char* part) {
        return *Engine::Get().FindIncludingInactive("Beacon " + std::to_string(beacon) + " " + part);
    }
    static glm::vec2 At(int beacon, const char* part) {
        return Part(beacon, part).GetComponent<RectTransform>()->anchoredPosition;
    }
    static float Alpha(int beacon) { return Part(beacon, "diamond").GetComponent<Image>()->color.a; }

    TargetBeacons* beacons = nullptr;
};

TEST_F(Beacons, EachTargetInViewShinesAboveItAndFarOnesAreFainter) {
    Target("Near", {0, -5, 40});
    Target("Behind", {0, -5, -30});
    Target("Far", {20, -5, 300});
    Frames(2);
    EXPECT_EQ(beacons->shown, 2);
    EXPECT_LT(At(0, "diamond").y, 360);  // the near target's top is above the middle of the screen
    EXPECT_GT(At(0, "column").y, At(0, "diamond").y);
    EXPECT_EQ(Part(0, "distance").GetComponent<Text>()->text, "40 m");
    EXPECT_FLOAT_EQ(Alpha(1), beacons->faintestAlpha);
    EXPECT_GT(Alpha(0), Alpha(1));
}

TEST_F(Beacons, AColumnRisingOffTheScreenIsCutShortUnderTheHud) {
    beacons->height = 500;
    Target("Tower", {0, -5, 40});
    Frames(2);
    ASSERT_EQ(beacons->shown, 1);
    EXPECT_GE(At(0, "diamond").y, 22);
    EXPECT_LE(At(0, "diamond").y, 150.5f);
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The minimap in the top-right corner: a beacon rising under it stops below it, its diamond
// and reading whole and clear of the map; one elsewhere keeps its full height.
TEST_F(Beacons, NoBeaconDrawsOverThePanelKeptClear) {
    GameObject& map = Make("MiniMap");
    beacons->keepClearOf = &map.AddComponent<RectTransform>().Place({1, 0}, {-20, 20}, {200, 200});
    const ScreenRect panel = map.GetComponent<RectTransform>()->Rect();
    ASSERT_GT(panel.min.x, 1000);
    beacons->height = 500;
    Target("Under the map", {28, -5, 40});
    Target("Middle", {0, -5, 40});
    Frames(2);
    ASSERT_EQ(beacons->shown, 2);
    for (const char* part : {"diamond", "distance"})
        EXPECT_FALSE(Overlap(Part(0, part).GetComponent<RectTransform>()->Rect(), panel)) << part;
    EXPECT_GT(At(0, "diamond").x, panel.min.x) << "still over its target";
    EXPECT_LE(At(1, "diamond").y, 150.5f) << "a beacon away from the map rises as high as ever";
}

TEST_F(Beacons, ATargetBesideTheViewHasNoBeacon) {
    Target("Beside", {80, -5, 40});
    Target("Ahead", {0, -5, 40});
    Frames(2);
    EXPECT_EQ(beacons->shown, 1);
    EXPECT_EQ(Part(0, "distance").GetComponent<Text>()->text, "40 m");
}

TEST_F(Beacons, ADestroyedTargetTakesItsBeaconWithIt) {
    GameObject& depot = Target("Depot", {0, -5, 40});
    Target("Silo", {10, -5, 60});
    Frames(2);
    EXPECT_EQ(beacons->shown, 2);
    Destroy(&depot);
    Frames(2);
    EXPECT_EQ(beacons->shown, 1);
    EXPECT_FALSE(Part(1, "diamond").activeSelf());
}

// A target at the side of the view: its reading stays whole on the screen,
// whatever the window's shape, and is not moved when it already fits.
struct SideCase {
    const char* name;
    glm::ivec2 window;
    float targetX;  // metres right of the view's axis, 40 m ahead
    bool pushedIn;
};
SB_PRINTABLE_CASE(SideCase)

class BeaconAtTheSide : public Beacons, public ::testing::WithParamInterface<SideCase> {};

TEST_P(BeaconAtTheSide, ItsReadingStaysOnTheScreen) {
    const SideCase& c = GetParam();
    Screen::SetSize(c.window.x, c.window.y);
    Target("Side", {c.targetX, -5, 40});
    Frames(2);
    ASSERT_EQ(beacons->shown, 1);
    const ScreenRect reading = Part(0, "distance").GetComponent<RectTransform>()->Rect();
    EXPECT_GE(reading.min.x, -0.01f);
    EXPECT_LE(reading.max.x, static_cast<float>(c.window.x) + 0.01f);
    const ScreenRect diamond = Part(0, "diamond").GetComponent<RectTransform>()->Rect();
    const float diamondX = (diamond.min.x + diamond.max.x) / 2;
    EXPECT_EQ(std::abs((reading.min.x + reading.max.x) / 2 - diamondX) > 0.5f, c.pushedIn) << "diamond at " << diamondX;
}

INSTANTIATE_TEST_SUITE_P(Windows, BeaconAtTheSide,
                         ::testing::Values(SideCase{"WideMiddle", {1280, 720}, 0, false},
                                           SideCase{"PortraitLeftEdge", {720, 1280}, -12.8f, true},
                                           SideCase{"PortraitRightEdge", {720, 1280}, 12.8f, true},
                                           SideCase{"PortraitMiddle", {720, 1280}, 0, false}),
                         testing::CaseName{});

}  // namespace
}  // namespace sb
