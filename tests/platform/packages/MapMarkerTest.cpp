// Target markers: time scale back to 1 at start, an icon of their own, and
// the level paid once when the target is actually removed.
#include "platform/packages/MapMarker.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

namespace sb {
namespace {

// Follows a target marker from its first frame to its removal. The fixture installs a handler that
// counts payments and notes the target's name and whether its icon was alive during the call.
// Destroy only asks for removal; the payment comes when a frame removes the object, so tests run
// frames before they count. A payment also needs the icon to be alive at that moment.
class MapMarkerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MapMarker::SetTargetDestroyedHandler([this](MapMarker& m) {
            ++paid;
            paidFor = m.gameObject().name();
            paidWhileIconAlive = m.icon.Get() != nullptr;
        });
    }
    void TearDown() override {
        // The handler is static and holds a pointer to this fixture, so it is cleared before the
        // world is taken down and markers removed then cannot call into it.
        MapMarker::SetTargetDestroyedHandler(nullptr);
        EngineTest::TearDown();
    }

    MapMarker& MakeTarget(const char* name, glm::vec3 at = {0, 0, 0}) {
        GameObject& o = Make(name);
        o.transform().SetPosition(at);
        MapMarker& marker = o.AddComponent<MapMarker>();
        // The marker makes its icon and resets the time scale in its first frame, so tests get it
        // after that.
        Frames(1);
        return marker;
    }

    int paid = 0;
    std::string paidFor;
    bool paidWhileIconAlive = false;
};

TEST_F(MapMarkerTest, StartSetsTheTimeScaleBackToOne) {
    Time::SetTimeScale(0);
    MakeTarget("Building");
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(MapMarkerTest, MarkerWithoutIconGetsAFreeStandingIconAtTheTarget) {
    MapMarker& marker = MakeTarget("Tower", {4, 0, 7});
    GameObject* icon = marker.icon.Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name(), "Tower icon");
    // The icon has no parent, so it is not removed along with the target; the marker has to see to
    // that.
    EXPECT_EQ(icon->transform().Parent(), nullptr);
    EXPECT_EQ(icon->transform().ChildCount(), 0);
    EXPECT_EQ(icon->transform().Position(), glm::vec3(4, 0, 7));
    EXPECT_EQ(Engine::Get().Find("Tower icon"), icon);
}

TEST_F(MapMarkerTest, MarkerKeepsAnIconTheSceneGaveIt) {
    GameObject& given = Make("Painted icon");
    GameObject& o = Make("Tower");
    // Set before the first frame, while the marker has not yet looked for an icon.
    o.AddComponent<MapMarker>().icon = &given;
    Frames(1);
    EXPECT_EQ(o.GetComponent<MapMarker>()->icon.Get(), &given);
    EXPECT_EQ(Engine::Get().Find("Tower icon"), nullptr);
}

TEST_F(MapMarkerTest, PaysAtTheEndOfTheFrameTheTargetIsRemoved) {
    MapMarker& marker = MakeTarget("Tower");
    // Copied because the marker is gone after the removal; this reference turns empty once the
    // icon is destroyed.
    Ref<GameObject> icon = marker.icon;
    Destroy(&marker.gameObject());
    EXPECT_EQ(paid, 0);  // asking for removal pays nothing yet
    Frames(1);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(paidFor, "Tower");
    EXPECT_TRUE(paidWhileIconAlive);
    Frames(1);
    EXPECT_FALSE(icon);  // the icon goes with the payment
    EXPECT_EQ(paid, 1);
}

TEST_F(MapMarkerTest, TargetWhoseIconIsGonePaysNothing) {
    MapMarker& marker = MakeTarget("Tower");
    Destroy(marker.icon.Get());
    // This frame removes the icon for good while the target lives on, so the later removal finds
    // none.
    Frames(1);
    Destroy(&marker.gameObject());
    Frames(2);
    EXPECT_EQ(paid, 0);
}

TEST_F(MapMarkerTest, TargetRemovedInTheSameSweepAsItsIconPaysNothing) {
    MapMarker& marker = MakeTarget("Tower");
    // As a child the icon goes in the same sweep as its target, so it no longer counts as alive
    // when the marker is removed.
    marker.icon->transform().SetParent(&marker.transform());
    Destroy(&marker.gameObject());
    Frames(1);
    EXPECT_EQ(paid, 0);
}

TEST_F(MapMarkerTest, EachTargetPaysOnce) {
    MapMarker& a = MakeTarget("A");
    MapMarker& b = MakeTarget("B");
    Destroy(&a.gameObject());
    Destroy(&b.gameObject());
    // Asking twice for the same object must not pay twice: A and B give 2, not 3.
    Destroy(&a.gameObject());
    Frames(3);
    EXPECT_EQ(paid, 2);
}

TEST_F(MapMarkerTest, WithoutAHandlerTheIconStillGoes) {
    // Removing the icon is the marker's own work and must not depend on anyone listening.
    MapMarker::SetTargetDestroyedHandler(nullptr);
    MapMarker& marker = MakeTarget("Tower");
    Ref<GameObject> icon = marker.icon;
    Destroy(&marker.gameObject());
    Frames(2);
    EXPECT_FALSE(icon);
}

}  // namespace
}  // namespace sb
