// Soldiers' shots: they strike by ray on their first frame, hurt the gorilla
// a little, give anything with hit points its damage and leave a hit effect;
// soldiers themselves stop shooting once the level is won.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "gameplay/DamageManager.h"
#include "gameplay/EnemyBullet.h"
#include "gameplay/LevelFixture.h"
#include "gameplay/SoldierCeasefire.h"
#include "platform/packages/BloodScreen.h"
#include "platform/packages/ShooterKitSoldier.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace sb {
namespace {

using testing::kHitFlash;
using testing::kSparks;

// A quarter turn about the vertical axis takes forward from +z to +x, so a shot fired from x = -6
// points at the gorilla near the origin.
const glm::quat kFacingEast = EulerToQuat({0, 90, 0});

class SoldierShot : public testing::SandboxTest {
protected:
    void SetUp() override {
        SandboxTest::SetUp();
        // The blood amount is reached through static calls and is not tied to a sandbox, so it is
        // cleared here to keep one test's hits out of the next test's reading.
        BloodScreen::Reset();
        OpenSandbox();
    }
    // Body hits show sparks, other hits the flash stand-in.
    static EnemyBullet& Shoot(glm::vec3 from, glm::quat facing) {
        GameObject& o = Make("Shot");
        o.transform().SetPositionAndRotation(from, facing);
        EnemyBullet& shot = o.AddComponent<EnemyBullet>();
        // The two effects carry different tags, so a test can tell from the tag alone which kind
        // of hit took place.
        shot.BodyHitFX = {kSparks};
        shot.GroundHitFX = {kHitFlash};
        return shot;
    }
    // A wall two units thick whose near face is at x = -3.
    static GameObject& Wall(glm::vec3 at = {-2, 0, 0}) {
        GameObject& wall = Make("Wall");
        wall.transform().SetPosition(at);
        auto& box = wall.AddComponent<BoxCollider>();
        box.size = {2, 4, 4};
        // The box is 4 high and centred at 2, so it spans 0 to 4 above the wall's position and a
        // shot at height 1.5 meets it.
        box.center = {0, 2, 0};
        return wall;
    }
    static GameObject* Only(const char* tag) { return Engine::Get().FindWithTag(tag); }
};

struct StrikeCase {
    const char* what;
    bool wallInTheWay;
    float power;
    const char* effect;
    float blood;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name on
// failure instead of its raw bytes.
void PrintTo(const StrikeCase& c, std::ostream* os) { *os << c.what; }

class SoldierShotStrikes : public SoldierShot, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(SoldierShotStrikes, OnItsFirstFrame) {
    if (GetParam().wallInTheWay) Wall();
    Ref<GameObject> shot(&Shoot({-6, 1.5f, 0}, kFacingEast).gameObject());
    Frames(1);
    EXPECT_FALSE(shot);
    EXPECT_FLOAT_EQ(Creature().gorillaPower, GetParam().power);
    EXPECT_FLOAT_EQ(BloodScreen::Amount(), GetParam().blood);
    EXPECT_EQ(Count(kSparks) + Count(kHitFlash), 1);
    // The effect is dereferenced next, so a missing one must end the test here.
    ASSERT_NE(Only(GetParam().effect), nullptr);
    GameObject& effect = *Only(GetParam().effect);
    // The face that was hit looks back towards the shooter, in the -x direction, for the wall and
    // the gorilla alike.
    EXPECT_NEAR(effect.transform().Forward().x, -1, 1e-4f);  // along the struck surface's normal
    RunGameSeconds(1.05f);
    EXPECT_EQ(Count(kSparks) + Count(kHitFlash), 0);
}

// The gorilla loses 0.3 power, from 100 to 99.7. With the wall in the way neither power nor blood
// changes, which shows that the shot stops at the first thing it meets.
INSTANTIATE_TEST_SUITE_P(Targets, SoldierShotStrikes,
                         ::testing::Values(StrikeCase{"gorilla", false, 99.7f, kSparks, 0.45f},
                                           StrikeCase{"wall", true, 100, kHitFlash, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(SoldierShot, HitPointsTakeTenAndTheDistanceTheShotFlew) {
    DamageManager& hp = Wall().AddComponent<DamageManager>();
    Shoot({-6, 1.5f, 0}, kFacingEast);
    Frames(3);
    EXPECT_EQ(hp.hp, 90);  // one strike, however many frames it lived
    // The shot starts at x = -6 and the wall's near face is at -3, so it flew 3 units.
    EXPECT_NEAR(hp.distancedamage, 3, 1e-4f);
    EXPECT_EQ(hp.hitobject.Get(), nullptr);
    // This shot has no Rigidbody, so it reports no velocity. The test with a body expects -30 in
    // the same field.
    EXPECT_EQ(hp.hitvelocity, glm::vec3(0));
}

TEST_F(SoldierShot, WithNothingInLineItWaitsAndStrikesWhatComesIntoLine) {
    // The shot faces west, away from the gorilla, with nothing there yet. It must survive five
    // frames without leaving an effect, then strike on the first frame after the wall appears.
    Ref<GameObject> shot(&Shoot({-6, 1.5f, 0}, EulerToQuat({0, -90, 0})).gameObject());
    Frames(5);
    ASSERT_TRUE(shot);
    EXPECT_EQ(Count(kHitFlash), 0);
    Wall({-12, 0, 0});
    Frames(1);
    EXPECT_FALSE(shot);
    EXPECT_EQ(Count(kHitFlash), 1);
}

// A shot with a body of its own flies where its body goes, whichever way it faces.
TEST_F(SoldierShot, WithABodyItFollowsItsVelocity) {
    DamageManager& hp = Wall({-12, 0, 0}).AddComponent<DamageManager>();
    EnemyBullet& shot = Shoot({-6, 1.5f, 0}, kFacingEast);
    auto& body = shot.gameObject().AddComponent<Rigidbody>();
    body.useGravity = false;
    body.SetVelocity({-30, 0, 0});
    // Facing and velocity are opposed on purpose: the gorilla lies where the shot faces and the
    // wall where it moves. Damage to the wall and none to the gorilla shows that velocity decides
    // the ray.
    Frames(1);
    EXPECT_EQ(hp.hp, 90);
    EXPECT_FLOAT_EQ(Creature().gorillaPower, 100);
    EXPECT_NEAR(hp.hitvelocity.x, -30, 1e-3f);
}

TEST_F(SoldierShot, ABodyAtRestFallsBackOnWhereTheShotFaces) {
    EnemyBullet& shot = Shoot({-6, 1.5f, 0}, kFacingEast);
    // A body with zero velocity gives no direction to follow, so the shot's facing must be used
    // and the gorilla is hit as usual.
    shot.gameObject().AddComponent<Rigidbody>().useGravity = false;
    Frames(1);
    EXPECT_FLOAT_EQ(Creature().gorillaPower, 99.7f);
}

TEST_F(SoldierShot, TheGorillaCostsThePowerEvenWithoutAHitEffect) {
    // The effect is cleared before the first frame, which is when the shot strikes. Power and
    // blood must not depend on there being an effect to spawn.
    Shoot({-6, 1.5f, 0}, kFacingEast).BodyHitFX = {};
    Frames(1);
    EXPECT_FLOAT_EQ(Creature().gorillaPower, 99.7f);
    EXPECT_FLOAT_EQ(BloodScreen::Amount(), 0.45f);
}

// The soldier from the city's template, aiming dead straight.
class Soldier : public SoldierShot {
protected:
    ShooterKitSoldier& Place(glm::vec3 at = {0, 0, 8}) {
        ShooterKitSoldier& s = *Spawn("Soldier", at).GetComponent<ShooterKitSoldier>();
        // With no spread each shot goes straight at the target, so the tests can count exact hits.
        s.spreadDegrees = 0;
        return s;
    }
};

TEST_F(Soldier, ShootsTheGorillaEverySecond) {
    Place();
    Frames(150);
    // Three shots land within the 150 frames, each costing 0.3, which leaves 99.1.
    EXPECT_NEAR(Creature().gorillaPower, 100 - 3 * 0.3f, 1e-3f);
}

TEST_F(Soldier, FiresNoMoreOnceTheLevelIsWon) {
    ShooterKitSoldier& soldier = Place();
    Frames(10);
    const float before = Creature().gorillaPower;
    // This proves that the soldier was already hitting before the win. Otherwise the unchanged
    // power below could come from a soldier that never fired.
    ASSERT_LT(before, 100);
    Level().isWin = true;
    Frames(300);
    EXPECT_FLOAT_EQ(Creature().gorillaPower, before);
    EXPECT_EQ(soldier.target.Get(), &Creature().gameObject());  // still watching, not shooting
}

TEST_F(Soldier, TheKitsSoldierWithoutTheGamesRuleShootsOnAfterTheWin) {
    GameObject& bare = Make("Bare soldier");
    bare.transform().SetPosition({0, 1.5f, 8});
    // This soldier is built by hand with the kit's component alone, so it needs its projectile set
    // here and lacks what the city's template adds to stop the shooting.
    bare.AddComponent<ShooterKitSoldier>().projectile = {"EnemyBullet"};
    Level().isWin = true;
    Frames(10);
    EXPECT_LT(Creature().gorillaPower, 100);
}

TEST_F(Soldier, IgnoresTheGorillaOutOfSight) {
    // The soldier stands 8 units away and sees only 5. The 150 frames are enough for three hits
    // when the gorilla is in sight.
    Place({0, 0, 8}).sightRange = 5;
    Frames(150);
    EXPECT_FLOAT_EQ(Creature().gorillaPower, 100);
}

TEST_F(Soldier, TurnsToFaceItsTargetStayingUpright) {
    ShooterKitSoldier& soldier = Place({8, 0, 0});
    Frames(120);
    const glm::vec3 facing = soldier.transform().Forward();
    // From x = 8 the gorilla lies in the -x direction. The y check makes sure that the soldier
    // turns without tilting up or down towards it.
    EXPECT_NEAR(facing.x, -1, 1e-3f);
    EXPECT_NEAR(facing.y, 0, 1e-4f);
}

}  // namespace
}  // namespace sb
