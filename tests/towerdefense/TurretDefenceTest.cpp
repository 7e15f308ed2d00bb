// Turrets against the tower-defence enemies: rounds that kill, missiles whose
// blast reaches a set distance, and laser turrets that burn and slow what
// they hold while their beam, glow and light follow it.
#include <glm/geometric.hpp>
#include <ostream>

#include "gameplay/Bullet.h"
#include "gameplay/Turret.h"
#include "platform/services/SoundPlayer.h"
#include "support/CaseNames.h"
#include "towerdefense/TowerDefenseFixture.h"

namespace sb {
namespace {

constexpr const char* kLaserBeamer = "TDLaserBeamer";
constexpr float kStep = 10.0f / 60.0f;  // one frame's walk at the default speed

class DefenceTurret : public testing::TowerDefenseTest {
protected:
    static Turret& Build(const char* templateName, glm::vec3 at = glm::vec3(0)) {
        return *Spawn(templateName, at).GetComponent<Turret>();
    }
    static int RoundsInFlight() {
        std::vector<Bullet*> rounds;
        FindObjectsOfType(rounds);
        return static_cast<int>(rounds.size());
    }
};

// ---- rounds ------------------------------------------------------------------

TEST_F(DefenceTurret, ItsRoundsKillAnEnemyAndThePurseTakesItsWorth) {
    WaveSpawner::EnemiesAlive = 1;
    Build("TDStandardTurret");
    EnemyTurret& enemy = Walker({0, 0, 6});
    Ref<GameObject> body = &enemy.gameObject();
    RunSeconds(0.5f);
    EXPECT_EQ(enemy.health, 50);  // one round in
    EXPECT_EQ(PlayerStats::Money, 0);
    RunSeconds(1.0f);
    EXPECT_FALSE(body);
    EXPECT_EQ(PlayerStats::Money, 50);
    EXPECT_EQ(WaveSpawner::EnemiesAlive, 0);
}

struct BlastCase {
    float explosionRadius;
    float neighbourDistance;  // from the impact to the neighbour's centre; its body is 0.5 round
    bool neighbourHurt;
};

void PrintTo(const BlastCase& c, std::ostream* os) {
    *os << "radius " << c.explosionRadius << ", neighbour at " << c.neighbourDistance;
}

class RoundBlast : public DefenceTurret, public ::testing::WithParamInterface<BlastCase> {};

// The round starts on its target, so it lands there in its first frame.
TEST_P(RoundBlast, ReachesEveryEnemyWithinItsRadiusAndNoFurther) {
    EnemyTurret& struck = Walker({0, 0, 0});
    EnemyTurret& neighbour = Walker({GetParam().neighbourDistance, 0, 0});
    Frames(1);
    GameObject& shot = Make("Round");
    Bullet& round = shot.AddComponent<Bullet>();
    round.explosionRadius = GetParam().explosionRadius;
    round.Seek(&struck.gameObject());
    Frames(1);
    EXPECT_EQ(struck.health, 50);
    EXPECT_EQ(neighbour.health, GetParam().neighbourHurt ? 50 : 100);
    EXPECT_EQ(RoundsInFlight(), 0);
}

INSTANTIATE_TEST_SUITE_P(Radii, RoundBlast,
                         ::testing::Values(BlastCase{5, 3, true},       // well inside
                                           BlastCase{5, 5.3f, true},    // its body reaches into the blast
                                           BlastCase{5, 5.8f, false},   // just clear of it
                                           BlastCase{2, 8, false},      // far beyond
                                           BlastCase{0, 1, false}), ::sb::testing::CaseName{});    // no blast: the struck one only

TEST_F(DefenceTurret, AMissileFromTheLauncherHurtsTheWholeClusterAndSparesTheStraggler) {
    Build("TDMissileLauncher");
    EnemyTurret& centre = Walker({0, 0, 8});
    EnemyTurret& left = Walker({-1.5f, 0, 8});
    EnemyTurret& right = Walker({1.5f, 0, 8});
    EnemyTurret& straggler = Walker({0, 0, 17});
    RunSeconds(1);  // one missile: the launcher fires every two seconds
    EXPECT_EQ(centre.health, 50);
    EXPECT_EQ(left.health, 50);
    EXPECT_EQ(right.health, 50);
    EXPECT_EQ(straggler.health, 100);
}

// ---- lasers ------------------------------------------------------------------

struct LaserCase {
    int damageOverTime;
    float slowAmount;
    float healthAfterASecond;
    float walkedInASecond;
};

void PrintTo(const LaserCase& c, std::ostream* os) {
    *os << c.damageOverTime << " a second, slowing by " << c.slowAmount;
}

class LaserBurn : public DefenceTurret, public ::testing::WithParamInterface<LaserCase> {};

TEST_P(LaserBurn, BurnsItsTargetEverySecondAndHoldsItBack) {
    Path({{10, 0, 4}});
    Turret& laser = Build(kLaserBeamer);
    laser.damageOverTime = GetParam().damageOverTime;
    laser.slowAmount = GetParam().slowAmount;
    EnemyTurret& enemy = Walker({-5, 0, 4});
    Frames(1);  // the turret finds the enemy as this frame ends
    ASSERT_EQ(laser.targetEnemy.Get(), &enemy);
    const float startX = enemy.transform().Position().x;
    RunSeconds(1);
    EXPECT_NEAR(enemy.health, GetParam().healthAfterASecond, 1e-3f);
    // Within one frame's step: which of the two moves first in a frame is not set.
    EXPECT_NEAR(enemy.transform().Position().x - startX, GetParam().walkedInASecond, kStep + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Beams, LaserBurn,
                         ::testing::Values(LaserCase{30, 0.5f, 70, 5},   // the defaults
                                           LaserCase{60, 0.5f, 40, 5},
                                           LaserCase{30, 0, 70, 10},     // burns without slowing
                                           LaserCase{0, 1, 100, 0}), ::sb::testing::CaseName{});    // holds it still, unhurt

class LaserBeam : public DefenceTurret {
protected:
    void SetUp() override {
        DefenceTurret::SetUp();
        laser = &Build(kLaserBeamer);
        laser->bulletTemplate = {"TDBullet"};  // a laser turret still fires none
        enemy = &Walker({3, 0, 8});
        Frames(2);
    }
    glm::vec3 Muzzle() const { return laser->firePoint->transform().Position(); }
    glm::vec3 Target() const { return enemy->transform().Position(); }
    bool Showing(const Ref<GameObject>& part) const { return part->activeSelf(); }

    Turret* laser = nullptr;
    EnemyTurret* enemy = nullptr;
};

TEST_F(LaserBeam, StretchesFromTheMuzzleToTheTargetWithTheGlowOneUnitOut) {
    ASSERT_TRUE(Showing(laser->lineRenderer));
    EXPECT_TRUE(Showing(laser->impactEffect));
    EXPECT_TRUE(Showing(laser->impactLight));
    const Transform& beam = laser->lineRenderer->transform();
    const glm::vec3 along = Target() - Muzzle();
    EXPECT_NEAR(glm::distance(beam.Position(), (Muzzle() + Target()) * 0.5f), 0, 1e-4f);
    EXPECT_NEAR(beam.LocalScale().z, glm::length(along), 1e-4f);
    EXPECT_NEAR(glm::dot(beam.Forward(), glm::normalize(along)), 1, 1e-4f);
    const Transform& glow = laser->impactEffect->transform();
    const glm::vec3 back = glm::normalize(-along);
    EXPECT_NEAR(glm::distance(glow.Position(), Target() + back), 0, 1e-4f);
    EXPECT_NEAR(glm::dot(glow.Forward(), back), 1, 1e-4f);
    EXPECT_EQ(RoundsInFlight(), 0);
    EXPECT_TRUE(SoundPlayer::Instance()->Events().empty());
}

TEST_F(LaserBeam, GoesOutWithItsTargetAndTheKillPaysOnce) {
    WaveSpawner::EnemiesAlive = 1;
    enemy->TakeDamage(enemy->health);
    Frames(2);  // the enemy leaves as the first ends; the second finds nothing to burn
    EXPECT_FALSE(Showing(laser->lineRenderer));
    EXPECT_FALSE(Showing(laser->impactEffect));
    EXPECT_FALSE(Showing(laser->impactLight));
    EXPECT_EQ(PlayerStats::Money, 50);
    EXPECT_EQ(WaveSpawner::EnemiesAlive, 0);
}

TEST_F(LaserBeam, ATaggedTargetWithoutHealthIsLitButNoEnemyIsBurnt) {
    GameObject& decoy = Make("Decoy");
    decoy.SetTag("Enemy");
    decoy.transform().SetPosition({0, 0, 2});
    RunSeconds(0.5f);  // the next look round takes the nearer decoy
    ASSERT_EQ(laser->target.Get(), &decoy);
    EXPECT_EQ(laser->targetEnemy.Get(), nullptr);
    const float health = enemy->health;
    Frames(30);
    EXPECT_EQ(enemy->health, health);
    EXPECT_TRUE(Showing(laser->lineRenderer));
}

}  // namespace
}  // namespace sb
