// The level's counters and its end: start values, losing when the lives run
// out (once), and the shared game-over flag.
#include "towerdefense/TowerDefenseFixture.h"

namespace sb {
namespace {

// Checks how PlayerStats and GameManager set the static counters on a level's first frame, and how
// GameManager ends the level by loss or by win. Tests call Build themselves, so they can leave old
// values in the counters first or do without panels.
class LevelState : public testing::TowerDefenseTest {
protected:
    void Build() {
        GameObject& master = Make("GameMaster");
        stats = &master.AddComponent<PlayerStats>();
        manager = &master.AddComponent<GameManager>();
        lost = &Make("GameOverUI");
        lost->SetActive(false);
        manager->gameOverUI = lost;
    }
    PlayerStats* stats = nullptr;
    GameManager* manager = nullptr;
    GameObject* lost = nullptr;
};

TEST_F(LevelState, ALevelStartsWithItsMoneyAndLivesAndNoRoundsAndIsNotOver) {
    PlayerStats::Rounds = 7;
    GameManager::GameIsOver = true;  // the last level ended
    Build();
    // Set before the first frame, because that is when the start values are copied into the
    // counters.
    stats->startMoney = 650;
    stats->startLives = 10;
    Frames(1);
    EXPECT_EQ(PlayerStats::Money, 650);
    EXPECT_EQ(PlayerStats::Lives, 10);
    EXPECT_EQ(PlayerStats::Rounds, 0);
    EXPECT_FALSE(GameManager::GameIsOver);
    EXPECT_FALSE(lost->activeSelf());
}

TEST_F(LevelState, TheLastLifeLostShowsTheGameOverPanelOnceAndLaterEscapesGoBelowZero) {
    // The only waypoint lies where walkers spawn, so each escapes almost at once.
    Path({{0, 0, 0}});
    Build();
    stats->startLives = 1;
    Frames(1);
    WaveSpawner::EnemiesAlive = 3;
    Walker();
    Frames(2);
    EXPECT_EQ(PlayerStats::Lives, 0);
    EXPECT_TRUE(GameManager::GameIsOver);
    EXPECT_TRUE(lost->activeSelf());
    lost->SetActive(false);  // so a second showing would be seen
    Walker();
    Walker();
    Frames(3);
    // Two more escapes take the count from 0 to -2; lives are not clamped, and the panel stays
    // hidden because the level has already ended.
    EXPECT_EQ(PlayerStats::Lives, -2);
    EXPECT_FALSE(lost->activeSelf());
}

TEST_F(LevelState, ALevelWithLivesLeftGoesOn) {
    Build();
    Frames(5);
    EXPECT_FALSE(GameManager::GameIsOver);
    EXPECT_FALSE(lost->activeSelf());
}

TEST_F(LevelState, WinningShowsTheCompletePanelAndEndsTheLevel) {
    Build();
    GameObject& won = Make("CompleteLevelUI");
    won.SetActive(false);
    manager->completeLevelUI = &won;
    // The first frame clears GameIsOver, so it has to run before the win sets it.
    Frames(1);
    manager->WinLevel();
    EXPECT_TRUE(won.activeSelf());
    EXPECT_TRUE(GameManager::GameIsOver);
}

TEST_F(LevelState, EndingWithoutPanelsStillEndsTheLevel) {
    GameManager& bare = Make("GameMaster").AddComponent<GameManager>();
    Frames(1);
    bare.EndGame();
    EXPECT_TRUE(GameManager::GameIsOver);
    // Cleared so that WinLevel has to set the flag itself.
    GameManager::GameIsOver = false;
    bare.WinLevel();
    EXPECT_TRUE(GameManager::GameIsOver);
}

}  // namespace
}  // namespace sb
