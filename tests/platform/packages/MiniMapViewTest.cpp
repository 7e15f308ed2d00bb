// The minimap: one icon for each active target marker, placed north up around
// the followed object and held on the panel's edge beyond the range; ground
// features cut to the panel; the centre arrow turning with the heading.
#include "platform/packages/MiniMapView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/packages/MapMarker.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/CaseNames.h"
#include "support/EngineFixture.h"

namespace sb {
namespace {

// A 200 px panel over 50 m each way: 2 px a metre, 8 px kept free at the edge.
class MiniMapTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        followed = &Make("Gorilla");
        GameObject& panel = Make("MiniMap");
        panel.AddComponent<RectTransform>().Place({0, 0}, {0, 0}, {200, 200});
        map = &panel.AddComponent<MiniMapView>();
        map->player = followed;
        map->range = 50;
        map->edgeMargin = 8;
        map->ShowFeatures("Road", {0.5f, 0.5f, 0.5f, 1});
    }

    GameObject& Target(const char* name, glm::vec3 at, GameObject* parent = nullptr) {
        GameObject& o = Engine::Get().CreateObject(name, parent ? &parent->transform() : nullptr);
        o.transform().SetPosition(at);
        o.AddComponent<MapMarker>();
        return o;
    }
    GameObject& Road(const char* name, glm::vec3 at, glm::vec3 scale, float yaw = 0) {
        GameObject& o = Make(name);
        o.SetTag("Road");
        o.transform().SetPosition(at);
        o.transform().SetLocalScale(scale);
        o.transform().SetLocalEulerAngles({0, yaw, 0});
        o.AddComponent<MeshRenderer>().Set(MeshShape::Box, {1, 1, 1, 1}, {1, 0.1f, 1});
        return o;
    }
    int Icons() const { return static_cast<int>(map->icons.size()); }
    RectTransform& IconRect(size_t i) const { return *map->icons[i]->GetComponent<RectTransform>(); }
    static RectTransform& Shape(const char* featureName) {
        return *Engine::Get().FindIncludingInactive(std::string(featureName) + " on map")->GetComponent<RectTransform>();
    }

    GameObject* followed = nullptr;
    MiniMapView* map = nullptr;
};

TEST_F(MiniMapTest, OneIconForEachActiveMarkerAndADestroyedTargetLosesItsIconAtOnce) {
    GameObject& depot = Target("Depot", {10, 0, 0});
    Target("Silo", {0, 0, 20});
    GameObject& elsewhere = Make("Another level");
    elsewhere.SetActive(false);
    Target("Hidden", {5, 0, 5}, &elsewhere);
    Frames(2);
    EXPECT_EQ(Icons(), 2);

    // Removed at the end of a frame; the next frame's map, drawn first without
    // the target, is drawn without its icon too.
    Destroy(&depot);
    Frames(2);
    EXPECT_EQ(Icons(), 1);
    EXPECT_EQ(Engine::Get().Find("MiniMap icon 1"), nullptr);  // the spare is hidden, not drawn
}

struct IconCase {
    const char* name;
    glm::vec3 target;
    glm::vec2 placed;  // pixels from the panel's centre, +y down
    bool onEdge;
};
SB_PRINTABLE_CASE(IconCase)

class IconPlacement : public MiniMapTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(IconPlacement, NorthUpAroundTheGorillaAndHeldOnTheEdgeBeyondTheRange) {
    followed->transform().SetPosition({5, 0, 5});
    Target("Goal", GetParam().target);
    Frames(2);
    ASSERT_EQ(Icons(), 1);
    EXPECT_NEAR(IconRect(0).anchoredPosition.x, GetParam().placed.x, 1e-3f);
    EXPECT_NEAR(IconRect(0).anchoredPosition.y, GetParam().placed.y, 1e-3f);
    const glm::vec4 colour = map->icons[0]->GetComponent<Image>()->color;
    EXPECT_EQ(colour, GetParam().onEdge ? map->edgeIconColour : map->iconColour);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, IconPlacement,
    ::testing::Values(IconCase{"EastInRange", {25, 0, 5}, {40, 0}, false},
                      IconCase{"NorthInRange", {5, 0, 35}, {0, -60}, false},
                      IconCase{"FarNorthOnTheTopEdge", {5, 0, 205}, {0, -92}, true},
                      IconCase{"FarSouthWestInTheCorner", {-295, 0, -295}, {-92, 92}, true},
                      IconCase{"FarEastSlightlyNorth", {205, 0, 55}, {92, -23}, true}),
    ::sb::testing::CaseName{});

TEST_F(MiniMapTest, TheArrowTurnsWithTheHeading) {
    followed->transform().SetLocalEulerAngles({0, 90, 0});  // facing east
    Frames(2);
    GameObject* shaft = Engine::Get().Find("MiniMap arrow");
    ASSERT_NE(shaft, nullptr);
    // Turned a quarter clockwise on screen, which the game writes as -90 about z.
    EXPECT_NEAR(std::remainder(shaft->transform().LocalEulerAngles().z, 360.0f), -90, 1e-2f);
}

TEST_F(MiniMapTest, FeaturesAreCutToThePanelAndASlantedOneShowsOnlyWhollyInside) {
    Road("Boulevard", {0, 0, 0}, {10, 1, 400});
    Road("Side street", {30, 0, 0}, {60, 1, 6}, 90);  // turned: runs north-south, 6 m wide
    Road("Far lane", {80, 0, 0}, {4, 1, 4});
    Road("Slant inside", {-20, 0, 0}, {4, 1, 4}, 30);
    Road("Slant crossing", {-48, 0, 0}, {4, 1, 4}, 30);
    Frames(2);
    EXPECT_EQ(Shape("Boulevard").sizeDelta, glm::vec2(20, 200));
    EXPECT_EQ(Shape("Side street").anchoredPosition, glm::vec2(60, 0));
    EXPECT_EQ(Shape("Side street").sizeDelta, glm::vec2(12, 120));
    EXPECT_FALSE(Shape("Far lane").gameObject().activeSelf());
    EXPECT_TRUE(Shape("Slant inside").gameObject().activeSelf());
    EXPECT_FALSE(Shape("Slant crossing").gameObject().activeSelf());
}

}  // namespace
}  // namespace sb

namespace sb {
namespace {

// Threats: objects with a named component show as rings of their own colour while in range,
// none beyond it (the edge pointers are the targets'), and never count as target icons.
TEST_F(MiniMapTest, ThreatsInRangeShowAsRingsOfTheirOwnColour) {
    map->threatTypes = {"Camera", "NoSuchComponent"};
    map->threatColour = {0.9f, 0.1f, 0.1f, 1};
    Debug::ClearCaptured();
    Target("Depot", {10, 0, 10});
    for (auto [name, at] : {std::pair{"Gun near", glm::vec3(-20, 0, 5)}, std::pair{"Gun far", glm::vec3(300, 0, 0)}}) {
        GameObject& gun = Make(name);
        gun.transform().SetPosition(at);
        gun.AddComponent<Camera>();
    }
    Frames(2);
    const auto& log = Debug::Captured();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("no component type \"NoSuchComponent\"") != std::string::npos;
    }));
    EXPECT_EQ(Icons(), 1);
    ASSERT_EQ(map->threatIcons.size(), 1u);
    const GameObject& ring = *map->threatIcons[0];
    EXPECT_TRUE(ring.GetComponent<Image>()->ring);
    EXPECT_EQ(ring.GetComponent<Image>()->color, map->threatColour);
    EXPECT_NEAR(ring.GetComponent<RectTransform>()->anchoredPosition.x, -40, 0.01f);
    EXPECT_NEAR(ring.GetComponent<RectTransform>()->anchoredPosition.y, -10, 0.01f);
    const Image& target = *map->icons[0]->GetComponent<Image>();
    EXPECT_FALSE(target.ring);
    EXPECT_EQ(target.color, map->iconColour);
}

}  // namespace
}  // namespace sb
