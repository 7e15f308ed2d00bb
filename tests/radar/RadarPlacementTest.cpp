// Where the radar puts a marker and how it looks: size, colour and opacity by
// distance, the corner it goes to when the object is out of sight, the fade
// near the radar's edges and the line-of-sight test.
#include <glm/geometric.hpp>

#include "platform/physics/Collider.h"
#include "radar/RadarFixture.h"

namespace sb {
namespace {

using testing::RadarTest;

constexpr float kTolerance = 1e-3f;

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

void ExpectNear(glm::vec4 actual, glm::vec3 expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, kTolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, kTolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, kTolerance) << what;
}

class RadarPlacement : public RadarTest {
protected:
    void SetUp() override {
        RadarTest::SetUp();
        radar->m_FarScale = 0.2f;  // so the far scale differs from "nothing"
    }
    // A radar element smaller than the screen: 640x360 in the middle, so its
    // rectangle is (0.25, 0.25, 0.5, 0.5) of the screen.
    void ShrinkRadarToTheMiddle() {
        radar->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {640, 360});
    }
};

// Distance from the camera decides the size; only the range decides whether
// the marker is shown.  Close 2, far 40, scales 1 and 0.2, default opacities.
struct DistanceCase {
    const char* name;
    glm::vec3 at;
    float scale;
    float alpha;
    glm::vec2 anchor;
};

TEST_F(RadarPlacement, SizeAndVisibilityFollowTheDistanceRange) {
    const DistanceCase cases[] = {
        {"at the close distance", {0, 0, 2}, 1, 0.75f, {0.5f, 0.5f}},
        {"midway", {0, 0, 21}, 0.6f, 0.75f, {0.5f, 0.5f}},
        {"exactly at the far distance", {0, 0, 40}, 0.2f, 0.75f, {0.5f, 0.5f}},
        {"nearer than the close distance", {0, 0, 1}, 0.2f, 0.75f, {0.5f, 0.5f}},
        {"just beyond the far distance", {0, 0, 40.05f}, 0.2f, 0, {1, 1}},
        {"behind the camera", {0, 0, -10}, 0.2f, 0, {1, 1}},
    };
    for (const DistanceCase& c : cases) Blip(c.name, c.at);
    Frames(1);
    ASSERT_EQ(radar->m_Markers.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const DistanceCase& c = cases[i];
        EXPECT_EQ(Marker(i).m_Target->name(), c.name);
        EXPECT_NEAR(Marker(i).m_CurrentLocalScale, c.scale, kTolerance) << c.name;
        EXPECT_NEAR(MarkerImage(i).color.a, c.alpha, kTolerance) << c.name;
        ExpectNear(Marker(i).m_CurrentAnchor, c.anchor, c.name);
        // Drawn at its base size under its scale.
        ExpectNear(Marker(i).m_DisplayRect->Rect().Size(), glm::vec2(100 * c.scale), c.name);
    }
}

TEST_F(RadarPlacement, AnObjectInTheCamerasOwnPlaneCountsAsInFront) {
    Blip("Beside", {5, 0, 0});
    Frames(1);
    // Shown, so it keeps its height on screen instead of going to a corner,
    // and it is sized by its distance of 5 rather than given the far scale.
    EXPECT_NEAR(Marker().m_CurrentAnchor.x, 1, kTolerance);
    EXPECT_NEAR(Marker().m_CurrentAnchor.y, 0.5f, kTolerance);
    EXPECT_NEAR(Marker().m_CurrentLocalScale, 1 - 0.8f * 3 / 38, kTolerance);
    // Far off the side of the view, outside the radar: invisible.
    EXPECT_NEAR(MarkerImage().color.a, 0, kTolerance);
}

// Out of sight the marker goes to the corner on the object's side of the
// radar's centre; behind the camera the view is mirrored through its centre.
TEST_F(RadarPlacement, OutOfSightMarkersGoToTheCornerOnTheObjectsSide) {
    const struct {
        const char* name;
        glm::vec3 at;
        glm::vec2 corner;
    } cases[] = {
        {"far up left", {-30, 20, 40}, {0, 1}},
        {"far down right", {30, -20, 40}, {1, 0}},
        {"behind up left", {-5, 3, -10}, {1, 0}},
        {"behind down right", {5, -3, -10}, {0, 1}},
    };
    for (const auto& c : cases) Blip(c.name, c.at);
    Frames(1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        ExpectNear(Marker(i).m_CurrentAnchor, cases[i].corner, cases[i].name);
        EXPECT_NEAR(MarkerImage(i).color.a, 0, kTolerance) << cases[i].name;
    }
}

TEST_F(RadarPlacement, AShownMarkerSitsOverItsObjectOnScreen) {
    ShrinkRadarToTheMiddle();
    Blip("Tower", SeenAt(0.25f, 0.75f, 10));
    Frames(1);
    ExpectNear(Marker().m_CurrentAnchor, {0.25f, 0.75f}, "anchor");
    // The overlay's pixel position counts from the bottom-left of the screen.
    const glm::vec3 pixel = Display().transform().Position();
    EXPECT_NEAR(pixel.x, 320, 0.1f);
    EXPECT_NEAR(pixel.y, 540, 0.1f);
    // Drawn centred on the same point, in the drawer's top-left screen space,
    // wherever the radar element itself sits.
    const ScreenRect drawn = Marker().m_DisplayRect->Rect();
    ExpectNear((drawn.min + drawn.max) * 0.5f, {320, 180}, "drawn centre");
}

TEST_F(RadarPlacement, TheRadarMeasuresItsRectangleFromTheBottomLeftWhenItStarts) {
    radar->GetComponent<RectTransform>()->Place({1, 0}, {-20, 20}, {200, 100});
    Frames(1);
    EXPECT_NEAR(radar->m_RadarRect.x, 1060.0f / 1280, kTolerance);
    EXPECT_NEAR(radar->m_RadarRect.y, 600.0f / 720, kTolerance);
    EXPECT_NEAR(radar->m_RadarRect.width, 200.0f / 1280, kTolerance);
    EXPECT_NEAR(radar->m_RadarRect.height, 100.0f / 720, kTolerance);
    // Moving the element later does not change what the radar measured.
    radar->GetComponent<RectTransform>()->Place({0, 0}, {0, 0}, {50, 50});
    Frames(1);
    EXPECT_NEAR(radar->m_RadarRect.width, 200.0f / 1280, kTolerance);
}

TEST_F(RadarPlacement, WithoutBlendingAShownMarkerIsVisibleOnlyInsideTheRadar) {
    ShrinkRadarToTheMiddle();
    Blip("Inside", SeenAt(0.5f, 0.5f, 10));
    Blip("Outside", SeenAt(0.1f, 0.5f, 10));
    Frames(1);
    EXPECT_NEAR(MarkerImage(0).color.a, 0.75f, kTolerance);
    EXPECT_NEAR(MarkerImage(1).color.a, 0, kTolerance);
    // Outside the rectangle it is still shown where its object is, not cornered.
    ExpectNear(Marker(1).m_CurrentAnchor, {0.1f, 0.5f}, "outside");
}

// Blending fades a marker over the outer fifth of the radar, starting half a
// marker in from each edge.  A 100 px marker on 1280x720 is 0.078 x 0.139
// of the screen.
TEST_F(RadarPlacement, BlendingFadesMarkersNearTheEdgesOfTheRadar) {
    radar->m_UseAlphaBlending = true;
    const float hx = 100.0f / 1280 / 2, hy = 100.0f / 720 / 2;
    const struct {
        const char* name;
        glm::vec2 view;
        float alpha;
    } cases[] = {
        {"centre", {0.5f, 0.5f}, 0.75f},
        {"half a marker inside the left border", {hx, 0.5f}, 0},
        {"halfway through the left fade", {hx + 0.1f, 0.5f}, 0.375f},
        {"a quarter into the right fade", {1 - hx - 0.05f, 0.5f}, 0.1875f},
        {"halfway through the bottom fade", {0.5f, hy + 0.1f}, 0.375f},
        {"in both fades, the deeper one counts", {hx + 0.1f, 1 - hy - 0.05f}, 0.1875f},
        {"just outside the left border", {-0.01f, 0.5f}, 0},
    };
    for (const auto& c : cases) Blip(c.name, SeenAt(c.view.x, c.view.y, 10));
    Frames(1);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(MarkerImage(i).color.a, cases[i].alpha, kTolerance) << cases[i].name;
}

TEST_F(RadarPlacement, TheOpacityLimitsAreTheScenes) {
    radar->m_MinAlpha = 0.1f;
    radar->m_MaxAlpha = 0.9f;
    Blip("Seen", {0, 0, 10});
    Blip("Behind", {0, 0, -10});
    Frames(1);
    EXPECT_NEAR(MarkerImage(0).color.a, 0.9f, kTolerance);
    EXPECT_NEAR(MarkerImage(1).color.a, 0.1f, kTolerance);
}

TEST_F(RadarPlacement, TheGradientColoursByDistanceAndOutOfSightTakesItsFarEnd) {
    const glm::vec3 red{1, 0, 0}, blue{0, 0, 1};
    radar->SetGradient(Gradient({{0, glm::vec4(red, 1)}, {1, glm::vec4(blue, 1)}}));
    const struct {
        const char* name;
        glm::vec3 at;
        glm::vec3 colour;
    } cases[] = {
        {"close", {0, 0, 2}, red},
        {"midway", {0, 0, 21}, {0.5f, 0, 0.5f}},
        {"far", {0, 0, 40}, blue},
        {"nearer than close holds the near end", {0, 0, 1}, red},
        {"beyond far", {0, 0, 45}, blue},
        {"near but behind", {0, 0, -3}, blue},
    };
    for (const auto& c : cases) Blip(c.name, c.at);
    Frames(1);
    for (size_t i = 0; i < std::size(cases); ++i) ExpectNear(MarkerImage(i).color, cases[i].colour, cases[i].name);
}

TEST_F(RadarPlacement, WithoutTheGradientEveryMarkerHasTheFixedColour) {
    radar->SetColor({0, 1, 0, 1});
    Blip("Near", {0, 0, 3});
    Blip("Behind", {0, 0, -3});
    Frames(1);
    ExpectNear(MarkerImage(0).color, {0, 1, 0}, "near");
    ExpectNear(MarkerImage(1).color, {0, 1, 0}, "behind");
}

// Equal distances leave the range with no width: the marker is shown at its
// one distance and sized and coloured as if at the close end, never from a
// division by nothing.
TEST_F(RadarPlacement, ARangeWithNoWidthStillGivesSoundMarkers) {
    radar->SetDistances(10, 10);
    radar->SetGradient(Gradient({{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}}));
    radar->SetRotation(20, 0, UIRadarV3::RotationSpeedMode::OverDistance);
    Blip("On the range", {0, 0, 10});
    Blip("Inside it", {0, 0, 5});
    Frames(1);
    EXPECT_NEAR(Marker(0).m_CurrentLocalScale, 1, kTolerance);
    ExpectNear(MarkerImage(0).color, {1, 0, 0}, "on the range");
    EXPECT_NEAR(Marker(0).m_CurrentRotateAmount.z, 20, kTolerance);
    EXPECT_NEAR(Marker(1).m_CurrentLocalScale, 0.2f, kTolerance);
    EXPECT_NEAR(Marker(1).m_CurrentRotateAmount.z, 20, kTolerance);
}

class RadarLineOfSight : public RadarPlacement {
protected:
    void SetUp() override {
        RadarPlacement::SetUp();
        radar->m_DirectViewOnly = true;
    }
    static GameObject& Solid(GameObject& o) {
        o.AddComponent<BoxCollider>().size = glm::vec3(2);
        return o;
    }
};

TEST_F(RadarLineOfSight, AnObjectTheRayReachesIsShown) {
    Solid(Blip("Seen", {0, 0, 10}));
    Frames(1);
    EXPECT_TRUE(radar->m_TargetInDirectView);
    ExpectNear(Marker().m_CurrentAnchor, {0.5f, 0.5f}, "seen");
    EXPECT_NEAR(MarkerImage().color.a, 0.75f, kTolerance);
}

TEST_F(RadarLineOfSight, AnObjectBehindAWallIsCorneredButKeepsItsSize) {
    Solid(Blip("Hidden", {0, 0, 21}));
    Solid(Make("Wall")).transform().SetPosition({0, 0, 8});
    Frames(1);
    EXPECT_FALSE(radar->m_TargetInDirectView);
    ExpectNear(Marker().m_CurrentAnchor, {1, 1}, "hidden");
    EXPECT_NEAR(MarkerImage().color.a, 0, kTolerance);
    EXPECT_NEAR(Marker().m_CurrentLocalScale, 0.6f, kTolerance);
}

TEST_F(RadarLineOfSight, AColliderOnAPartOfTheObjectDoesNotCount) {
    GameObject& target = Blip("Hull", {0, 0, 10});
    Solid(Engine::Get().CreateObject("Armour", &target.transform()));
    Frames(1);
    EXPECT_FALSE(radar->m_TargetInDirectView);
    EXPECT_NEAR(MarkerImage().color.a, 0, kTolerance);
}

TEST_F(RadarLineOfSight, BeyondTheFarDistanceNoRayIsCastAndTheRangeAloneHidesIt) {
    Solid(Make("Wall")).transform().SetPosition({0, 0, 8});
    Blip("Distant", {0, 0, 50});
    Frames(1);
    EXPECT_TRUE(radar->m_TargetInDirectView);
    ExpectNear(Marker().m_CurrentAnchor, {1, 1}, "distant");
}

}  // namespace
}  // namespace sb
