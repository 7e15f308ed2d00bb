// Gun turrets: whom they pick, how they swing round, how often they fire and
// when they hold fire; their homing shots and what a shot does to the gorilla.
#include <gtest/gtest.h>

#include <ostream>

#include "gameplay/Bullet.h"
#include "gameplay/LevelFixture.h"
#include "gameplay/Turret.h"
#include "platform/packages/BloodScreen.h"
#include "support/CaseNames.h"

namespace sb {
namespace {

// Runs gun turrets in the sandbox level, in a bare engine and as single shots, always by stepping
// whole frames and then looking at the result. A turret looks for a target, counts down to its
// next shot and plays a sound with each one, so the fire tests count sounds, while the targeting
// tests set or read the target directly. Shots are followed until their object is gone, and then
// the gorilla's power, the blood on the screen and the tagged impact effects are checked. The
// frame counts assume sixty frames to a second of game time.
constexpr const char* kShotSound = "BulletEffect";

class GunTurret : public testing::SandboxTest {
protected:
    void SetUp() override {
        SandboxTest::SetUp();
        // The blood amount is static, so a splash from an earlier test would otherwise still be
        // there.
        BloodScreen::Reset();
        OpenSandbox();
        Level().isTimeOrHealth = true;  // no video offer pauses the level when power runs low
    }
    // A turret from the city's template, eight units in front of the gorilla.
    Turret& PlaceTurret(glm::vec3 at = {0, 0, 8}) {
        Turret& gun = *Spawn("GunTurret", at).GetComponent<Turret>();
        // As nothing hits the gorilla, its power stays put and long runs are not cut short by the
        // turret holding fire.
        gun.bulletTemplate = {};  // shots are counted by their sound; no projectile flies
        return gun;
    }
    static int Shots() { return Sounds(kShotSound); }
};

struct RateCase {
    float fireRate;
    int frames;
    int shots;
};

// GoogleTest finds PrintTo through the argument's namespace, so it has to stay beside RateCase.
void PrintTo(const RateCase& c, std::ostream* os) { *os << "rate " << c.fireRate << " over " << c.frames << " frames"; }

class TurretFireRate : public GunTurret, public ::testing::WithParamInterface<RateCase> {};

// The first shot leaves in the frame after the turret has found its target.
TEST_P(TurretFireRate, FiresOnceEveryOneOverRateSecondsOfGameTime) {
    PlaceTurret().fireRate = GetParam().fireRate;
    Frames(GetParam().frames);
    EXPECT_EQ(Shots(), GetParam().shots);
}

// The 150 frames are 2.5 s. At rate 4 the shots fall at 0, 0.25 and so on up to 2.25 s, which
// makes ten; the one due at 2.5 s misses the end because the first shot leaves slightly late.
INSTANTIATE_TEST_SUITE_P(Rates, TurretFireRate,
                         ::testing::Values(RateCase{1, 150, 3},    // 0 s, 1 s, 2 s
                                           RateCase{1, 61, 1},     // not yet a second after the first
                                           RateCase{2, 150, 5},    // every half second
                                           RateCase{4, 150, 10},   // every quarter
                                           RateCase{0, 300, 1}), ::sb::testing::CaseName{});  // one shot, then an endless wait

TEST_F(GunTurret, ItsClockStandsStillWithTheGame) {
    PlaceTurret();
    // One frame to find the gorilla and one to fire.
    Frames(2);
    Time::SetTimeScale(0);
    // Three seconds' worth of frames would bring three more shots if the countdown ran on unscaled
    // time.
    Frames(180);
    EXPECT_EQ(Shots(), 1);
    Time::SetTimeScale(1);
    Frames(61);
    EXPECT_EQ(Shots(), 2);
}

struct PowerCase {
    float power;
    int shots;
};

void PrintTo(const PowerCase& c, std::ostream* os) { *os << "power " << c.power; }

class TurretAgainstFallenGorilla : public GunTurret, public ::testing::WithParamInterface<PowerCase> {};

// The power is set before the turret is placed, so the very first shot is already subject to it.
TEST_P(TurretAgainstFallenGorilla, HoldsFireOncePowerIsGone) {
    Creature().gorillaPower = GetParam().power;
    PlaceTurret();
    Frames(150);
    EXPECT_EQ(Shots(), GetParam().shots);
}

// The limit is zero, not one: at 0.5 the turret still fires its full three shots.
INSTANTIATE_TEST_SUITE_P(Power, TurretAgainstFallenGorilla,
                         ::testing::Values(PowerCase{0, 0}, PowerCase{-2, 0}, PowerCase{0.5f, 3}, PowerCase{100, 3}),
                         ::sb::testing::CaseName{});

TEST_F(GunTurret, StopsAsSoonAsItsShotsHaveTakenThePowerAway) {
    Creature().gorillaPower = 3;
    Turret& gun = PlaceTurret();
    gun.bulletTemplate = {"TurretBullet"};
    // Five seconds leave time for about five shots at the default rate, so a count of two shows
    // that the turret stopped by itself. Power is not clamped at zero.
    Frames(300);
    EXPECT_EQ(Shots(), 2);  // 3 -> 1 -> -1
    EXPECT_FLOAT_EQ(Creature().gorillaPower, -1);
}

TEST_F(GunTurret, KeepsFiringAfterTheWinWhileTheGorillaHasPower) {
    PlaceTurret();
    Level().isWin = true;
    Frames(150);
    EXPECT_EQ(Shots(), 3);
}

TEST_F(GunTurret, LetsTheGorillaGoOnceItIsOutOfRange) {
    Turret& gun = PlaceTurret();
    Frames(2);
    ASSERT_EQ(gun.target.Get(), &Creature().gameObject());
    // The turret stands at z = 8, so this puts the gorilla exactly one unit beyond its range.
    Creature().transform().SetPosition({0, 0, 8 + gun.range + 1});
    Frames(31);  // the next look round comes within half a second
    EXPECT_EQ(gun.target.Get(), nullptr);
    // Counted only after the target is dropped, since a shot may still leave before the next look
    // round.
    const int fired = Shots();
    Frames(120);
    EXPECT_EQ(Shots(), fired);
}

// Targeting on its own: plain objects bearing the turret's enemy tag.
class TurretTargeting : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        turret = &Make("Turret").AddComponent<Turret>();
    }
    static GameObject& Enemy(const char* name, glm::vec3 at) {
        GameObject& o = Make(name);
        o.SetTag("Enemy");
        o.transform().SetPosition(at);
        return o;
    }
    Turret* turret = nullptr;
};

// East and West are both 6 units away, so a later enemy has to be strictly nearer to replace the
// one already held. Near, at 3 units, is.
TEST_F(TurretTargeting, TakesTheNearestAndOnEqualDistanceKeepsTheFirstFound) {
    GameObject& east = Enemy("East", {6, 0, 0});
    Enemy("West", {-6, 0, 0});
    Enemy("Far", {0, 0, 14});
    turret->UpdateTarget();
    EXPECT_EQ(turret->target.Get(), &east);
    GameObject& near = Enemy("Near", {0, 3, 0});
    turret->UpdateTarget();
    EXPECT_EQ(turret->target.Get(), &near);
}

// At 15.5 units even the nearest enemy lies outside the default range. Widening the range to 16
// takes it in, while the one at 30 stays out.
TEST_F(TurretTargeting, TheNearestBeyondRangeMeansNoTargetAtAll) {
    Enemy("Beyond", {0, 0, 15.5f});
    Enemy("Further", {0, 0, 30});
    turret->UpdateTarget();
    EXPECT_EQ(turret->target.Get(), nullptr);
    turret->range = 16;
    turret->UpdateTarget();
    EXPECT_EQ(turret->target->name(), "Beyond");
}

TEST_F(TurretTargeting, LooksRoundAtOnceAndThenEveryHalfSecond) {
    // This frame uses up the first look while there is no enemy yet, so Late has to wait for the
    // next one, 30 frames on.
    Frames(1);
    GameObject& late = Enemy("Late", {3, 0, 0});
    Frames(20);
    EXPECT_EQ(turret->target.Get(), nullptr);
    Frames(10);
    EXPECT_EQ(turret->target.Get(), &late);
}

TEST_F(TurretTargeting, TheSwivelEasesRoundTheVerticalOnlyTowardsTheTarget) {
    GameObject& swivel = Make("Swivel");
    swivel.transform().SetParent(&turret->transform());
    turret->partToRotate = &swivel;
    // Eight across and eight ahead is a yaw of 45 degrees. The height of 5 would tilt the swivel
    // if pitch were not left out.
    turret->target = &Enemy("Above", {8, 5, 8});
    Frames(1);
    const glm::vec3 first = swivel.transform().EulerAngles();
    // After one frame the swivel must have started but not arrived, which rules out both standing
    // still and snapping round.
    EXPECT_GT(first.y, 1);
    EXPECT_LT(first.y, 44);
    Frames(120);
    const glm::vec3 settled = swivel.transform().EulerAngles();
    EXPECT_NEAR(settled.y, 45, 0.1f);
    EXPECT_NEAR(settled.x, 0, 1e-3f);
    EXPECT_NEAR(settled.z, 0, 1e-3f);
}

TEST_F(TurretTargeting, ShotsLeaveTheMuzzleAndSeekTheTarget) {
    GameObject& muzzle = Make("Muzzle");
    muzzle.transform().SetPosition({0, 1, 2});
    muzzle.transform().SetEulerAngles({0, 30, 0});
    turret->firePoint = &muzzle;
    turret->bulletTemplate = {"TurretBullet"};
    turret->target = &Enemy("Mark", {0, 1, 12});
    // Called directly with no frame run, so the shot has not moved when its position is compared.
    turret->Shoot();
    std::vector<Bullet*> shots;
    FindObjectsOfType(shots);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->transform().Position(), glm::vec3(0, 1, 2));
    // The mark lies straight ahead of the muzzle, so 30 degrees can only come from the muzzle's
    // own rotation.
    EXPECT_NEAR(shots[0]->transform().EulerAngles().y, 30, 1e-3f);
    EXPECT_EQ(shots[0]->target.Get(), turret->target.Get());
}

// The projectile on its own.
class TurretShot : public GunTurret {
protected:
    Bullet& Fire(GameObject* target, glm::vec3 from) {
        GameObject& o = Make("Shot");
        o.transform().SetPosition(from);
        Bullet& shot = o.AddComponent<Bullet>();
        shot.impactEffect = {testing::kImpact};
        shot.Seek(target);
        return shot;
    }
    // Frames until the shot is gone; the frame it hits in is the last one run.
    static int FlyOut(Bullet& shot) {
        Ref<GameObject> alive(&shot.gameObject());
        int frames = 0;
        // The limit of 600 frames ends the loop for a shot that never lands.
        while (alive && frames < 600) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(TurretShot, AHitCostsTheGorillaTwoPowerAndSplashesTheScreen) {
    Bullet& shot = Fire(&Creature().gameObject(), {0, 1, 10});
    FlyOut(shot);
    EXPECT_FLOAT_EQ(Creature().gorillaPower, 98);
    EXPECT_FLOAT_EQ(BloodScreen::Amount(), 0.7f);
    EXPECT_TRUE(Triggered("isHit"));
    EXPECT_EQ(Count(testing::kImpact), 1);
    // The impact effect removes itself after about two seconds.
    RunGameSeconds(2.05f);
    EXPECT_EQ(Count(testing::kImpact), 0);
}

TEST_F(TurretShot, FliesAStepAFrameFacingItsTarget) {
    GameObject& mark = Make("Mark");
    mark.transform().SetPosition({3.5f, 0, 0});
    Bullet& shot = Fire(&mark, {0, 0, 0});
    // At 60 units a second a frame's step is one unit. With the mark at 3.5, the shot stands at 1,
    // 2 and 3 and hits in the fourth frame, when only 0.5 is left.
    shot.speed = 60;
    Frames(1);
    EXPECT_NEAR(shot.transform().Position().x, 1, 1e-4f);
    EXPECT_NEAR(shot.transform().Forward().x, 1, 1e-4f);
    EXPECT_EQ(FlyOut(shot), 3);  // 2, 3, and then within a step
    // Only a hit on the gorilla costs power; another target still gets the impact effect.
    EXPECT_FLOAT_EQ(Creature().gorillaPower, 100);
    EXPECT_EQ(Count(testing::kImpact), 1);
}

TEST_F(TurretShot, TheLastHitBelowOnePowerKillsTheGorillaInItsNextFrame) {
    Creature().gorillaPower = 1.5f;
    Bullet& shot = Fire(&Creature().gameObject(), {0, 1, 3});
    FlyOut(shot);
    EXPECT_FLOAT_EQ(Creature().gorillaPower, -0.5f);
    // The hit only lowers the power; the gorilla is marked dead one frame later.
    EXPECT_FALSE(Creature().isdead);
    Frames(1);
    EXPECT_TRUE(Creature().isdead);
}

TEST_F(TurretShot, VanishesWhenItsTargetIsGone) {
    GameObject& mark = Make("Mark");
    mark.transform().SetPosition({0, 0, 30});
    Bullet& shot = Fire(&mark, {0, 0, 0});
    Frames(1);
    Destroy(&mark);
    // The shot outlasts this frame and goes in the following one, without an impact.
    Frames(1);
    EXPECT_EQ(FlyOut(shot), 1);
    EXPECT_EQ(Count(testing::kImpact), 0);
}

}  // namespace
}  // namespace sb
