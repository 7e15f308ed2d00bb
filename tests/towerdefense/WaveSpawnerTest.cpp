// The wave spawner: when waves start, how fast they are released, how the
// countdown is held while a wave lives, and when the level is won.
#include "platform/ui/Text.h"
#include "support/CaseNames.h"
#include "towerdefense/TowerDefenseFixture.h"

namespace sb {
namespace {

using testing::kWalker;

// A spawner with a game manager and two panels, over a path long enough that no walker escapes.
class WaveRelease : public testing::TowerDefenseTest {
protected:
    void Build(std::vector<Wave> waves) {
        Path({{0, 0, 1000}});
        GameObject& master = Make("GameMaster");
        master.AddComponent<PlayerStats>();
        manager = &master.AddComponent<GameManager>();
        won = &Make("CompleteLevelUI");
        lost = &Make("GameOverUI");
        won->SetActive(false);
        lost->SetActive(false);
        manager->completeLevelUI = won;
        manager->gameOverUI = lost;
        spawner = &master.AddComponent<WaveSpawner>();
        spawner->waves = std::move(waves);
        spawner->gameManager = manager;
        label = &Make("Countdown").AddComponent<Text>();
        spawner->waveCountdownText = label;
        Frames(1);
    }
    static Wave Walkers(int count, float rate) { return {{kWalker}, count, rate}; }
    static int Walking() { return Engine::Get().CountWithTag("Enemy"); }
    static void KillAll() {
        std::vector<EnemyTurret*> enemies;
        FindObjectsOfType(enemies);
        for (EnemyTurret* e : enemies) e->TakeDamage(1000);
    }
    // Frames until the next wave starts; -1 if none starts within the limit.
    int FramesUntilRound(int round, int limit = 2000) {
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (PlayerStats::Rounds >= round) return i;
        }
        return -1;
    }

    GameManager* manager = nullptr;
    WaveSpawner* spawner = nullptr;
    GameObject* won = nullptr;
    GameObject* lost = nullptr;
    Text* label = nullptr;
};

TEST_F(WaveRelease, TheFirstWaveComesTwoSecondsInAndTheLabelHoldsAtZeroWhileItLives) {
    Build({Walkers(3, 1)});
    const int frames = FramesUntilRound(1);
    EXPECT_NEAR(static_cast<float>(frames + 1) / 60.0f, 2.0f, 2.5f / 60.0f);
    EXPECT_EQ(WaveSpawner::EnemiesAlive, 3);  // counted at once, before they all exist
    EXPECT_EQ(Walking(), 1);
    EXPECT_EQ(spawner->countdown, 5.0f);
    EXPECT_EQ(label->text, "00.00");
    RunSeconds(2.5f);
    EXPECT_EQ(label->text, "00.00");
    EXPECT_EQ(spawner->countdown, 5.0f);
}

TEST_F(WaveRelease, TheLabelShowsTheCountdownWithTwoDigitsAndTwoDecimals) {
    Build({Walkers(1, 1)});
    spawner->countdown = 4.6f;
    Frames(6);
    EXPECT_EQ(label->text, "04.50");
}

struct FormatCase {
    float seconds;
    const char* shown;
};
SB_PRINTABLE_CASE(FormatCase)

class WaveCountdownLabel : public ::testing::TestWithParam<FormatCase> {};

TEST_P(WaveCountdownLabel, ReadsAsTheLabelShowsIt) { EXPECT_EQ(FormatCountdown(GetParam().seconds), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(Seconds, WaveCountdownLabel,
                         ::testing::Values(FormatCase{4.5f, "04.50"}, FormatCase{0, "00.00"},
                                           FormatCase{12.25f, "12.25"}, FormatCase{0.004f, "00.00"},
                                           FormatCase{123.5f, "123.50"}), ::sb::testing::CaseName{});

struct RateCase {
    int count;
    float rate;
};
SB_PRINTABLE_CASE(RateCase)

class ReleaseRate : public WaveRelease, public ::testing::WithParamInterface<RateCase> {};

// Enemies come one per 1/rate seconds of game time, and the wave counts as sent one gap after
// the last; each check falls half a gap after a spawn, clear of frame rounding.
TEST_P(ReleaseRate, EnemiesComeAtTheWavesRateAndTheWaveIsSentOneGapAfterTheLast) {
    const RateCase c = GetParam();
    Build({Walkers(c.count, c.rate), Walkers(1, 1)});
    ASSERT_GT(FramesUntilRound(1), 0);
    const int gap = static_cast<int>(60.0f / c.rate + 0.5f);
    Frames(gap / 2);
    for (int spawned = 1; spawned <= c.count; ++spawned) {
        EXPECT_EQ(Walking(), spawned);
        EXPECT_EQ(spawner->waveIndex, 0);
        Frames(gap);
    }
    EXPECT_EQ(Walking(), c.count);
    EXPECT_EQ(spawner->waveIndex, 1);
    EXPECT_EQ(PlayerStats::Rounds, 1);  // the second wave waits for this one to be gone
}

INSTANTIATE_TEST_SUITE_P(Waves, ReleaseRate,
                         ::testing::Values(RateCase{5, 2}, RateCase{3, 1}, RateCase{4, 4}, RateCase{1, 0.5f}),
                         ::sb::testing::CaseName{});

TEST_F(WaveRelease, TheLastKillRestartsTheCountdownFromTheTimeBetweenWaves) {
    Build({Walkers(2, 4), Walkers(1, 1)});
    spawner->timeBetweenWaves = 3;
    ASSERT_GT(FramesUntilRound(1), 0);
    RunSeconds(1);
    KillAll();
    Frames(1);
    EXPECT_EQ(WaveSpawner::EnemiesAlive, 0);
    const int frames = FramesUntilRound(2);
    EXPECT_NEAR(static_cast<float>(frames) / 60.0f, 3.0f, 2.5f / 60.0f);
}

TEST_F(WaveRelease, ALevelWithoutWavesIsWonInItsFirstFrame) {
    Build({});
    EXPECT_TRUE(won->activeSelf());
    EXPECT_TRUE(GameManager::GameIsOver);
    EXPECT_FALSE(spawner->enabled());
    EXPECT_EQ(PlayerStats::Rounds, 0);
    EXPECT_EQ(label->text, "01.98");  // the countdown still runs once in the winning frame
}

TEST_F(WaveRelease, ClearingTheLastWaveWinsTheLevelOnce) {
    Build({Walkers(1, 4), Walkers(2, 4)});
    ASSERT_GT(FramesUntilRound(1), 0);
    KillAll();
    ASSERT_GT(FramesUntilRound(2), 0);
    RunSeconds(0.3f);
    EXPECT_FALSE(won->activeSelf());
    KillAll();
    RunSeconds(0.5f);
    EXPECT_TRUE(won->activeSelf());
    EXPECT_FALSE(spawner->enabled());
    EXPECT_EQ(PlayerStats::Rounds, 2);
    EXPECT_FALSE(lost->activeSelf());
}

TEST_F(WaveRelease, NoWaveComesOnceTheLevelIsLost) {
    Build({Walkers(1, 1), Walkers(1, 1)});
    ASSERT_GT(FramesUntilRound(1), 0);
    KillAll();
    PlayerStats::Lives = 0;
    RunSeconds(10);
    EXPECT_TRUE(lost->activeSelf());
    EXPECT_EQ(PlayerStats::Rounds, 1);
    EXPECT_FALSE(won->activeSelf());
}

TEST_F(WaveRelease, ALevelStartsWithNoEnemiesLeftOverFromAnotherOne) {
    WaveSpawner::EnemiesAlive = 4;  // a level quit in the middle of a wave
    Build({Walkers(1, 1)});
    EXPECT_EQ(WaveSpawner::EnemiesAlive, 0);
    EXPECT_GT(FramesUntilRound(1), 0);
}

TEST_F(WaveRelease, AWaveClearedBeforeItsLastGapEndsIsNotSentAgain) {
    Build({Walkers(1, 0.1f), Walkers(1, 1)});  // ten seconds after its only enemy
    spawner->timeBetweenWaves = 1;
    ASSERT_GT(FramesUntilRound(1), 0);
    KillAll();
    RunSeconds(5);
    EXPECT_EQ(PlayerStats::Rounds, 1);
    EXPECT_EQ(spawner->waveIndex, 0);
    EXPECT_EQ(spawner->countdown, 0.0f);
    RunSeconds(5.1f);
    EXPECT_EQ(spawner->waveIndex, 1);
    ASSERT_GT(FramesUntilRound(2, 5), 0);
    EXPECT_EQ(spawner->waveIndex, 1);
}

TEST_F(WaveRelease, AWaveWithoutAPositiveRateComesAllAtOnce) {
    Build({Walkers(3, 0)});
    ASSERT_GT(FramesUntilRound(1), 0);
    Frames(3);
    EXPECT_EQ(Walking(), 3);
    EXPECT_EQ(spawner->waveIndex, 1);
}

TEST_F(WaveRelease, AnEnemyThatCannotBeMadeIsNotWaitedFor) {
    Build({{{"no.such.enemy"}, 2, 4}, Walkers(1, 1)});
    ASSERT_GT(FramesUntilRound(1), 0);
    RunSeconds(0.5f);
    EXPECT_EQ(WaveSpawner::EnemiesAlive, 0);
    EXPECT_GT(FramesUntilRound(2), 0);
}

TEST_F(WaveRelease, EnemiesAppearAtTheSpawnPointFacingItsWay) {
    Build({Walkers(1, 1)});
    GameObject& start = Make("START");
    start.transform().SetPosition({3, 1, -4});
    start.transform().SetEulerAngles({0, 90, 0});
    spawner->spawnPoint = &start;
    spawner->SpawnEnemy({kWalker});
    GameObject* enemy = Engine::Get().FindWithTag("Enemy");
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->transform().Position(), glm::vec3(3, 1, -4));
    EXPECT_NEAR(enemy->transform().EulerAngles().y, 90, 0.01f);
}

// The registry (console and level files) cannot point the spawner outside its wave list.
TEST_F(WaveRelease, AWaveIndexOutsideTheListIsRefusedWithALine) {
    Build({Walkers(1, 1), Walkers(1, 1)});
    const FieldInfo* field = WaveSpawner::StaticType().FindField("waveIndex");
    ASSERT_NE(field, nullptr);
    for (int bad : {-1, 3, 1000}) EXPECT_FALSE(field->set(*spawner, Value(bad))) << bad;
    EXPECT_EQ(spawner->waveIndex, 0);
    EXPECT_EQ(Logged("WaveSpawner.waveIndex -1 refused: GameMaster has waves 0 to 2"), 1);
    EXPECT_TRUE(field->set(*spawner, Value(2)));  // all sent: the level is won
    Frames(2);
    EXPECT_TRUE(won->activeSelf());
}

}  // namespace
}  // namespace sb
