// Targets and threats apart: on the level's screen radar a marked target is gold, a gun
// turret red and a ring, a launcher that is neither keeps the radar's own look; on the
// minimap the guards (turrets and soldiers) are red rings beside the gold target marks.
#include "gameplay/MarkPalette.h"

#include <gtest/gtest.h>

#include "gameplay/LevelFixture.h"
#include "platform/packages/MapMarker.h"
#include "platform/ui/Image.h"

namespace sb {
namespace {

class MarkPaletteInALevel : public testing::SandboxTest {
protected:
    static const Image* RadarMarkOf(const UIRadarV3& radar, const GameObject& o) {
        for (const UIRadarV3::RadarMarker& m : radar.m_Markers)
            if (m.m_Target.Get() == &o && m.m_DisplayRect) return m.m_DisplayRect->GetComponent<Image>();
        return nullptr;
    }
    static bool Hue(const Image& image, glm::vec4 colour) { return glm::vec3(image.color) == glm::vec3(colour); }
};

TEST_F(MarkPaletteInALevel, TargetsAreGoldAndWhatShootsIsARedRing) {
    OpenSandbox();
    GameObject& target = Spawn("MissileLauncher", {4, 0, 20});
    target.AddComponent<MapMarker>();
    GameObject& gun = Spawn("GunTurret", {-4, 0, 20});
    GameObject& plain = Spawn("MissileLauncher", {0, 0, 25});
    Spawn("Soldier", {6, 0, 12});
    MarkPalette* palette = FindObjectOfType<MarkPalette>();
    ASSERT_NE(palette, nullptr);
    UIRadarV3& radar = *palette->radar;
    radar.UpdateMarkers();  // the radar takes up what bears its tag when it starts; these came later
    Frames(3);

    const Image* targetMark = RadarMarkOf(radar, target);
    const Image* gunMark = RadarMarkOf(radar, gun);
    const Image* plainMark = RadarMarkOf(radar, plain);
    ASSERT_TRUE(targetMark && gunMark && plainMark);
    EXPECT_TRUE(Hue(*targetMark, palette->targetColour));
    EXPECT_FALSE(targetMark->ring);
    EXPECT_TRUE(Hue(*gunMark, palette->threatColour));
    EXPECT_TRUE(gunMark->ring);
    EXPECT_FALSE(Hue(*plainMark, palette->targetColour));
    EXPECT_FALSE(Hue(*plainMark, palette->threatColour));
    EXPECT_FALSE(plainMark->ring);

    const MiniMapView& map = *palette->map;
    EXPECT_EQ(map.threatIcons.size(), 2u) << "the turret and the soldier";
    for (const Ref<GameObject>& icon : map.threatIcons) {
        EXPECT_TRUE(icon->GetComponent<Image>()->ring);
        EXPECT_TRUE(Hue(*icon->GetComponent<Image>(), palette->threatColour));
    }
    ASSERT_FALSE(map.icons.empty());
    EXPECT_TRUE(Hue(*map.icons.back()->GetComponent<Image>(), palette->targetColour));

    // Another palette (a colour-blind one) shows everywhere at once: the map draws it the frame after.
    palette->threatColour = {0.1f, 0.4f, 1, 1};
    Frames(2);
    EXPECT_TRUE(Hue(*RadarMarkOf(radar, gun), palette->threatColour));
    EXPECT_TRUE(Hue(*map.threatIcons.front()->GetComponent<Image>(), palette->threatColour));
}

}  // namespace
}  // namespace sb
