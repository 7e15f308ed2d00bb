// Tower-defence enemies: walking the path, escaping at its end, slowing,
// taking damage and dying once, and what a turret's round does to them.
#include <glm/geometric.hpp>

#include "platform/physics/Collider.h"
#include "support/CaseNames.h"
#include "towerdefense/EnemyDamage.h"
#include "towerdefense/TowerDefenseFixture.h"

namespace sb {
namespace {

using testing::kPuff;

// Runs walkers through whole frames and reads back their position, health and the static counters
// of PlayerStats and WaveSpawner. A test lays a path if it needs one, spawns the walker, then runs
// a frame so it has started before it is slowed or hit. Escaping costs a life and dying pays
// money, while both lower EnemiesAlive, so the counters tell which ending took effect. The later
// tests hand rounds to EnemyDamage::Impact and compare health.
class WalkingEnemies : public testing::TowerDefenseTest {
protected:
    void SetUp() override {
        TowerDefenseTest::SetUp();
        // Must follow the base SetUp, which clears these counters to zero. From 400, one kill
        // worth 50 reads as 450.
        PlayerStats::Lives = 20;
        PlayerStats::Money = 400;
    }
    static EnemyMovement& Walking(EnemyTurret& enemy) { return *enemy.GetComponent<EnemyMovement>(); }
    static glm::vec3 At(const EnemyTurret& enemy) { return enemy.transform().Position(); }
};

TEST_F(WalkingEnemies, WalkTheirPathWaypointByWaypointAtTheirSpeed) {
    Path({{0, 0, 10}, {10, 0, 10}});
    EnemyTurret& enemy = Walker();
    Frames(1);  // starts, then takes its first step
    EXPECT_NEAR(At(enemy).z, 10.0f / 60.0f, 1e-4f);
    EXPECT_EQ(Walking(enemy).wavepointIndex, 0);
    // Another 1.1 seconds at 10 units a second covers 11 units: the whole 10-unit first leg and
    // about one unit of the second.
    RunSeconds(1.1f);
    EXPECT_EQ(Walking(enemy).wavepointIndex, 1);
    EXPECT_EQ(Walking(enemy).target.Get(), Waypoints::points[1].Get());
    EXPECT_GT(At(enemy).x, 0.5f);
    EXPECT_EQ(enemy.transform().Rotation(), glm::quat(1, 0, 0, 0));  // moved, never turned
}

TEST_F(WalkingEnemies, OneThatReachesTheLastWaypointCostsALifeAndPaysNothing) {
    // Two steps of 10/60 cover 0.333 units, so a waypoint 0.3 away is reached within two frames.
    Path({{0, 0, 0.3f}});
    WaveSpawner::EnemiesAlive = 1;
    EnemyTurret& enemy = Walker();
    // The Ref turns false once the object is destroyed, whereas the plain enemy reference must not
    // be used after that.
    Ref<GameObject> body = &enemy.gameObject();
    Frames(2);
    EXPECT_EQ(PlayerStats::Lives, 19);
    EXPECT_EQ(WaveSpawner::EnemiesAlive, 0);
    EXPECT_EQ(PlayerStats::Money, 400);
    EXPECT_FALSE(body);
    Frames(3);
    EXPECT_EQ(PlayerStats::Lives, 19);
}

struct SlowCase {
    // The fraction of speed taken away: 0.25 leaves 7.5 of 10, a step of 7.5/60 = 0.125.
    float pct;
    float firstStep;  // world units in the slowed frame, at speed 10 and 60 frames a second
};
SB_PRINTABLE_CASE(SlowCase)

class EnemySlow : public WalkingEnemies, public ::testing::WithParamInterface<SlowCase> {};

TEST_P(EnemySlow, LastsForOneStepOnly) {
    Path({{0, 0, 100}});
    EnemyTurret& enemy = Walker();
    Frames(1);
    const float before = At(enemy).z;
    enemy.Slow(GetParam().pct);
    Frames(1);
    EXPECT_NEAR(At(enemy).z - before, GetParam().firstStep, 1e-4f);
    // The step itself restores the speed, so a slowing effect has to be applied again before each
    // step it should affect.
    EXPECT_EQ(enemy.speed, enemy.startSpeed);
    Frames(1);
    EXPECT_NEAR(At(enemy).z - before, GetParam().firstStep + 10.0f / 60.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Fractions, EnemySlow,
                         ::testing::Values(SlowCase{0.5f, 5.0f / 60.0f}, SlowCase{0, 10.0f / 60.0f},
                                           SlowCase{1, 0}, SlowCase{0.25f, 7.5f / 60.0f}),
                         ::sb::testing::CaseName{});

TEST_F(WalkingEnemies, DamageLowersHealthAndTheBarFollows) {
    EnemyTurret& enemy = Walker();
    Frames(1);
    enemy.TakeDamage(30);
    EXPECT_EQ(enemy.health, 70);
    EXPECT_NEAR(enemy.healthBar->fillAmount, 0.7f, 1e-6f);
    EXPECT_FALSE(enemy.isDead);
}

TEST_F(WalkingEnemies, AKillPaysTheWorthOnceLeavesAnEffectAndCountsTheEnemyGone) {
    // Two alive, so counting the same death twice would show as 0 instead of 1.
    WaveSpawner::EnemiesAlive = 2;
    EnemyTurret& enemy = Walker({4, 0, 2});
    Ref<GameObject> body = &enemy.gameObject();
    Frames(1);
    enemy.TakeDamage(100);
    enemy.TakeDamage(50);  // a second hit in the same frame
    EXPECT_TRUE(enemy.isDead);
    EXPECT_EQ(PlayerStats::Money, 450);
    EXPECT_EQ(WaveSpawner::EnemiesAlive, 1);
    GameObject* effect = Engine::Get().FindWithTag(kPuff);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().Position(), glm::vec3(4, 0, 2));
    Frames(1);
    EXPECT_FALSE(body);
    // With the frame above this is just over 4.8 seconds after the kill, and the next wait passes
    // 5.1, which brackets the effect's life at about five seconds.
    RunSeconds(4.8f);
    EXPECT_EQ(Count(kPuff), 1);
    RunSeconds(0.3f);
    EXPECT_EQ(Count(kPuff), 0);
}

TEST_F(WalkingEnemies, OneKilledAsItEscapesIsCountedOnce) {
    WaveSpawner::EnemiesAlive = 1;
    EnemyTurret& enemy = Walker();
    Frames(1);
    enemy.TakeDamage(500);
    // Called directly so that death and escape fall in the same frame. The death came first, so no
    // life is lost and EnemiesAlive does not drop to -1.
    Walking(enemy).EndPath();
    EXPECT_EQ(WaveSpawner::EnemiesAlive, 0);
    EXPECT_EQ(PlayerStats::Lives, 20);
    EXPECT_EQ(PlayerStats::Money, 450);
}

TEST_F(WalkingEnemies, OneThatEscapesCannotBeKilledForMoneyInTheSameFrame) {
    WaveSpawner::EnemiesAlive = 1;
    EnemyTurret& enemy = Walker();
    Frames(1);
    Walking(enemy).EndPath();
    // The same two events in the other order: the escape has already settled the enemy, so even a
    // deadly hit pays nothing.
    enemy.TakeDamage(500);
    EXPECT_EQ(WaveSpawner::EnemiesAlive, 0);
    EXPECT_EQ(PlayerStats::Lives, 19);
    EXPECT_EQ(PlayerStats::Money, 400);
}

TEST_F(WalkingEnemies, WithoutAPathTheyStandStill) {
    EnemyTurret& enemy = Walker({1, 0, 1});
    Frames(10);
    EXPECT_EQ(At(enemy), glm::vec3(1, 0, 1));
    EXPECT_EQ(PlayerStats::Lives, 20);
}

// ---- a turret's round landing ------------------------------------------------

class TurretRounds : public WalkingEnemies {
protected:
    void SetUp() override {
        WalkingEnemies::SetUp();
        near = &Walker({1, 0, 0});
        far = &Walker({8, 0, 0});
        bystander = &Make("Bystander");  // an enemy's health on something not tagged "Enemy"
        bystander->transform().SetPosition({0.5f, 0, 0});
        bystander->AddComponent<SphereCollider>().radius = 0.5f;
        bystanderHealth = &bystander->AddComponent<EnemyTurret>();
        Frames(1);
    }
    EnemyTurret* near = nullptr;
    EnemyTurret* far = nullptr;
    GameObject* bystander = nullptr;
    EnemyTurret* bystanderHealth = nullptr;
};

TEST_F(TurretRounds, WithoutABlastOnlyTheStruckEnemyIsHurt) {
    // The arguments are the struck object, the point of impact, the blast radius and the damage.
    // Radius 0 means a direct hit only.
    EnemyDamage::Impact(&near->gameObject(), {1, 0, 0}, 0, 50);
    EXPECT_EQ(near->health, 50);
    EXPECT_EQ(far->health, 100);
    EXPECT_EQ(bystanderHealth->health, 100);
}

TEST_F(TurretRounds, ABlastHurtsEveryEnemyWithinItsRadiusAndNothingElse) {
    // Radius 5 around the origin takes in near at x = 1 and the bystander at 0.5, but not far at
    // 8. Near is both struck and inside the blast, yet loses 50 only once.
    EnemyDamage::Impact(&near->gameObject(), {0, 0, 0}, 5, 50);
    EXPECT_EQ(near->health, 50);
    EXPECT_EQ(far->health, 100);
    EXPECT_EQ(bystanderHealth->health, 100);
    // A blast needs no struck object; the point and radius alone find far, leaving 100 - 60 = 40.
    EnemyDamage::Impact(nullptr, {8, 0, 0}, 1, 60);
    EXPECT_EQ(far->health, 40);
}

TEST_F(TurretRounds, ARoundOnSomethingThatIsNoEnemyDoesNothing) {
    GameObject& wall = Make("Wall");
    EnemyDamage::Impact(&wall, {0, 0, 0}, 0, 50);
    EnemyDamage::Impact(nullptr, {0, 0, 0}, 0, 50);
    EXPECT_EQ(near->health, 100);
}

}  // namespace
}  // namespace sb
