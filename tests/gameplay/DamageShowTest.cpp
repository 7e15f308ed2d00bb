// Damage that shows: a sturdy target's counted blow flashes it, shades it darker for good,
// shakes it a moment and raises dust; its pips tell the blows it still needs.  A plain
// struck thing flashes and is back as it was.  None of it moves the object itself.
#include "gameplay/DamageShow.h"

#include <gtest/gtest.h>

#include "gameplay/LevelFixture.h"
#include "platform/packages/MapMarker.h"
#include "platform/render/ParticleEmitter.h"
#include "world/BuildingDetection.h"

namespace sb {
namespace {

class DamageShowInALevel : public testing::SandboxTest {
protected:
    static float Brightness(const GameObject& o) {
        const glm::vec4 c = o.GetComponent<MeshRenderer>()->color;
        return c.r + c.g + c.b;
    }
    static bool DustAt(glm::vec3 at) {
        for (const ParticleEmitter::Burst& b : ParticleEmitter::Pending())
            if (b.effect == ParticleEffect::GroundImpact && glm::distance(b.at, at) < 0.01f) return true;
        return false;
    }
};

TEST_F(DamageShowInALevel, EachCountedBlowOnASturdyTargetLeavesItsMark) {
    OpenSandbox();
    DamageShow* show = DamageShow::Instance();
    ASSERT_NE(show, nullptr);
    GameObject& tower = Spawn("Building", {0, 0, 5});
    tower.AddComponent<BuildingDetection>();
    tower.AddComponent<MapMarker>();
    Frames(2);
    const float fresh = Brightness(tower);
    const glm::vec3 standsAt = tower.transform().Position();
    const glm::vec3 drawnAt = tower.GetComponent<MeshRenderer>()->offset();
    ParticleEmitter::Pending().clear();
    EXPECT_EQ(show->pipsShown, 0) << "no pips before the first blow";

    Creature().OnAttackPress();
    int frames = 0;
    while (tower.GetComponent<BuildingDetection>()->counter == 0 && frames++ < 120) Frames(1);
    ASSERT_EQ(tower.GetComponent<BuildingDetection>()->counter, 1);
    EXPECT_GT(Brightness(tower), fresh) << "the blow flashes";
    EXPECT_NE(tower.GetComponent<MeshRenderer>()->offset(), drawnAt) << "the blow shakes it";
    EXPECT_TRUE(DustAt(standsAt)) << "and raises dust at its foot";
    EXPECT_EQ(show->pipsShown, 5) << "five more blows to go";

    Frames(60);
    EXPECT_LT(Brightness(tower), fresh * 0.95f) << "darker for good";
    EXPECT_EQ(tower.GetComponent<MeshRenderer>()->offset(), drawnAt) << "the shake is over";
    EXPECT_EQ(tower.transform().Position(), standsAt) << "only the drawing moved";
}

TEST_F(DamageShowInALevel, APlainStruckThingFlashesAndIsBackAsItWas) {
    OpenSandbox();
    GameObject& crate = Spawn("StaticCar", {30, 0, 30});
    Frames(1);
    const glm::vec4 colour = crate.GetComponent<MeshRenderer>()->color;
    DamageShow::Struck(crate);
    Frames(1);
    EXPECT_GT(Brightness(crate), colour.r + colour.g + colour.b);
    Frames(30);
    EXPECT_EQ(crate.GetComponent<MeshRenderer>()->color, colour);
}

}  // namespace
}  // namespace sb
