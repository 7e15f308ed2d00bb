// Which objects have radar markers and for how long: picked up by tag when
// the radar starts or is asked to look again, never twice, dropped when
// deleted or destroyed, and their elements reused.
#include "platform/ui/Text.h"
#include "radar/RadarFixture.h"

namespace sb {
namespace {

using testing::RadarTest;

// Compares the radar's marker list with the tagged objects after engine frames and explicit
// UpdateMarkers calls. The radar looks for its tag when it starts in the first frame, and later
// objects wait for another look, so whether a blip is made before or after Frames matters in these
// tests. TrackedNames turns the list into target names in marker order, and a marker whose target
// no longer resolves reads "(gone)", so a stale one fails the comparison. A dropped marker leaves
// the list while its element is switched off and kept for reuse.
std::vector<std::string> TrackedNames(const UIRadarV3& radar) {
    std::vector<std::string> names;
    for (const auto& m : radar.m_Markers) names.push_back(m.m_Target ? m.m_Target->name() : "(gone)");
    return names;
}

using Names = std::vector<std::string>;

TEST_F(RadarTest, StartingGivesEveryTaggedObjectOneMarkerElementUnderTheRadar) {
    radar->m_Sprite = "RadarBlip";
    radar->m_Color = {0, 1, 0, 1};
    Blip("Tower", {0, 0, 10});
    Blip("Launcher", {5, 0, 10});
    // Nearer than both blips but without the tag, so distance alone must not earn it a marker.
    Make("Bystander").transform().SetPosition({0, 0, 5});
    Frames(1);
    EXPECT_EQ(TrackedNames(*radar), (Names{"Tower", "Launcher"}));
    GameObject& display = Display(0);
    EXPECT_EQ(display.name(), "Tower_Marker");
    EXPECT_EQ(display.transform().Parent(), &radar->transform());
    EXPECT_NE(display.GetComponent<RectTransform>(), nullptr);
    EXPECT_EQ(MarkerImage(0).sprite, "RadarBlip");
    EXPECT_FALSE(MarkerImage(0).raycastTarget);  // presses reach the buttons underneath
    EXPECT_EQ(Display(1).name(), "Launcher_Marker");
}

TEST_F(RadarTest, ObjectsTaggedLaterWaitForTheNextLookAndAreNeverMarkedTwice) {
    Blip("First", {0, 0, 10});
    Frames(1);
    Blip("Second", {0, 0, 12});
    // Running frames does not search for new objects, so Second stays out of the list until
    // UpdateMarkers is called.
    Frames(2);
    EXPECT_EQ(TrackedNames(*radar), (Names{"First"}));
    radar->UpdateMarkers();
    // The first call adds Second; this one finds both objects already marked and must add neither
    // a marker nor a child element.
    radar->UpdateMarkers();
    EXPECT_EQ(TrackedNames(*radar), (Names{"First", "Second"}));
    EXPECT_EQ(radar->transform().ChildCount(), 2);
}

TEST_F(RadarTest, NoTagOrANobodysTagGivesNoMarkersAndTheRadarRunsOn) {
    Blip("Tower", {0, 0, 10});
    radar->m_Tag = "";
    Frames(2);
    EXPECT_TRUE(radar->m_Markers.empty());
    // The radar has already started, so a changed tag takes effect only through an explicit look.
    radar->m_Tag = "Nobody";
    radar->UpdateMarkers();
    Frames(2);
    EXPECT_TRUE(radar->m_Markers.empty());
}

TEST_F(RadarTest, DeletingATargetUntagsItSoLookingAgainDoesNotBringItBack) {
    GameObject& tower = Blip("Tower", {0, 0, 10});
    Blip("Launcher", {0, 0, 12});
    Frames(1);
    // Held before the deletion, because afterwards index 0 means Launcher's marker.
    GameObject& towerMarker = Display(0);
    radar->DeleteTarget(&tower, true);
    EXPECT_EQ(TrackedNames(*radar), (Names{"Launcher"}));
    EXPECT_EQ(tower.tag(), "Untagged");
    EXPECT_FALSE(towerMarker.activeSelf());
    Frames(1);
    // Tower still exists, so only the loss of its tag keeps this look from marking it again.
    radar->UpdateMarkers();
    EXPECT_EQ(TrackedNames(*radar), (Names{"Launcher"}));
}

TEST_F(RadarTest, DeletingAnUnmarkedObjectOnlyLooksAgainWhenAsked) {
    Blip("Tower", {0, 0, 10});
    Frames(1);
    GameObject& stranger = Make("Stranger");
    stranger.SetTag("Other");
    Blip("Newcomer", {0, 0, 12});
    // With false no look follows, so Newcomer stays unmarked; the same call with true picks it up.
    // The stranger has no marker and keeps its tag either way.
    radar->DeleteTarget(&stranger, false);
    EXPECT_EQ(stranger.tag(), "Other");
    EXPECT_EQ(TrackedNames(*radar), (Names{"Tower"}));
    radar->DeleteTarget(&stranger, true);
    EXPECT_EQ(stranger.tag(), "Other");
    EXPECT_EQ(TrackedNames(*radar), (Names{"Tower", "Newcomer"}));
    radar->DeleteTarget(nullptr, false);
    EXPECT_EQ(radar->m_Markers.size(), 2u);
}

TEST_F(RadarTest, ADestroyedTargetLosesItsMarkerAndTheOthersKeepTheirOrder) {
    Blip("A", {0, 0, 10});
    GameObject& b = Blip("B", {0, 0, 11});
    Blip("C", {0, 0, 12});
    Frames(1);
    // Kept as a pointer because index 1 belongs to C once B's marker is dropped.
    GameObject* bMarker = &Display(1);
    Destroy(&b);
    Frames(1);  // gone at the end of this frame
    Frames(1);
    EXPECT_EQ(TrackedNames(*radar), (Names{"A", "C"}));
    EXPECT_FALSE(bMarker->activeSelf());
    EXPECT_EQ(Display(1).name(), "C_Marker");
}

TEST_F(RadarTest, ADroppedMarkersElementIsReusedForTheNextTarget) {
    GameObject& old = Blip("Old", {0, 0, 10});
    Frames(1);
    GameObject* element = &Display(0);
    Destroy(&old);
    Frames(2);
    // Counted once the old target is gone but its idle element remains, so a rise of exactly one
    // shows that no second element was created.
    const size_t objects = Engine::Get().ObjectCount();
    Blip("New", {0, 0, 10});
    radar->UpdateMarkers();
    EXPECT_EQ(&Display(0), element);
    EXPECT_EQ(element->name(), "New_Marker");
    EXPECT_TRUE(element->activeSelf());
    EXPECT_EQ(Engine::Get().ObjectCount(), objects + 1);  // only the new target
    Frames(1);
    // The element was switched off when its marker was dropped, so its return to the usual shown
    // opacity has to be checked too.
    EXPECT_NEAR(MarkerImage(0).color.a, 0.75f, 1e-3f);
}

TEST_F(RadarTest, AMarkerElementRemovedFromUnderTheRadarDropsItsMarker) {
    Blip("Tower", {0, 0, 10});
    Frames(1);
    // Here the element goes while Tower lives on with its tag. The marker is dropped all the same,
    // and no look follows to make a new one.
    Destroy(&Display(0));
    Frames(2);
    EXPECT_TRUE(radar->m_Markers.empty());
}

TEST_F(RadarTest, MarkerPartsComeInMarkerOrderAndOtherKindsGetNothing) {
    Blip("A", {0, 0, 10});
    Blip("B", {0, 0, 11});
    Frames(1);
    const auto objects = radar->GetRadarMarkersList<GameObject>();
    ASSERT_TRUE(objects.has_value());
    EXPECT_EQ(*objects, (std::vector<GameObject*>{&Display(0), &Display(1)}));
    const auto images = radar->GetRadarMarkersArray<Image>();
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images[0], &MarkerImage(0));
    EXPECT_EQ(images[1], &MarkerImage(1));
    // A part that the marker elements lack gives nullopt from the list form and null from the
    // array form, not an empty container.
    EXPECT_FALSE(radar->GetRadarMarkersList<Text>().has_value());
    EXPECT_EQ(radar->GetRadarMarkersArray<Text>(), nullptr);
}

TEST_F(RadarTest, ANewSpriteGoesOnEveryMarkerAtOnce) {
    Blip("A", {0, 0, 10});
    Blip("B", {0, 0, 11});
    Frames(1);
    // No frame runs between this call and the checks, so the call itself must write to the images.
    radar->SetMarkerSprite("Skull");
    EXPECT_EQ(MarkerImage(0).sprite, "Skull");
    EXPECT_EQ(MarkerImage(1).sprite, "Skull");
}

TEST_F(RadarTest, AHiddenRadarHoldsItsMarkersAndResumesWhenShown) {
    GameObject& tower = Blip("Tower", SeenAt(0.5f, 0.5f, 10));
    Frames(1);
    radar->gameObject().SetActive(false);
    // Moved while the radar is hidden: the anchor must hold at 0.5 through two frames and reach
    // 0.25 in the first frame after it is shown.
    tower.transform().SetPosition(SeenAt(0.25f, 0.5f, 10));
    Frames(2);
    EXPECT_NEAR(Marker().m_CurrentAnchor.x, 0.5f, 1e-3f);
    radar->gameObject().SetActive(true);
    Frames(1);
    EXPECT_NEAR(Marker().m_CurrentAnchor.x, 0.25f, 1e-3f);
}

TEST_F(RadarTest, WithoutACameraOfItsOwnTheRadarFollowsTheMainCamera) {
    Blip("Tower", SeenAt(0.5f, 0.5f, 10));
    Frames(1);
    // The fixture never sets m_Camera, so the radar must have filled it in by itself.
    EXPECT_EQ(radar->m_Camera.Get(), camera);
    camera->transform().SetPosition({0, 0, 20});  // now the tower is behind it
    Frames(1);
    EXPECT_NEAR(MarkerImage().color.a, 0, 1e-3f);
}

TEST_F(RadarTest, MarkersShowTheirBaseSizeUnderAScaledRadar) {
    radar->transform().SetLocalScale(glm::vec3(2));
    // Under a scale of 2 the ratios are worked out from half the base size, 40/1280 and 20/720,
    // and the scale then brings the drawn size back to 80x40.
    radar->m_BaseSize = {80, 40};
    Blip("Tower", {0, 0, 2});  // at the close distance: scale 1
    Frames(1);
    EXPECT_NEAR(radar->m_MarkersSizeRatio.x, 40.0f / 1280, 1e-5f);
    EXPECT_NEAR(radar->m_MarkersSizeRatio.y, 20.0f / 720, 1e-5f);
    const glm::vec2 drawn = Marker().m_DisplayRect->Rect().Size();
    EXPECT_NEAR(drawn.x, 80, 1e-2f);
    EXPECT_NEAR(drawn.y, 40, 1e-2f);
}

}  // namespace
}  // namespace sb
