// The module's scenes as the player meets them: registered names and
// indices, the menu into the first level, the selector's locks, each level's
// path, tiles and screens, and a wave, a build, a win and a loss played in a level.
#include <glm/geometric.hpp>

#include "platform/engine/Scenes.h"
#include "platform/packages/BuildManagerCamera.h"
#include "platform/packages/BuildManagerNodeUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/CaseNames.h"
#include "towerdefense/CompleteLevel.h"
#include "towerdefense/GameOver.h"
#include "towerdefense/Node.h"
#include "towerdefense/PauseMenu.h"
#include "towerdefense/TowerDefenseFixture.h"
#include "towerdefense/TowerDefenseScenes.h"

namespace sb {
namespace {

namespace Scenes = TowerDefenseScenes;

// Each test opens a scene by name, acts on objects it looks up by name, then runs frames or
// seconds before checking the active scene, the panels or the static player statistics. Buttons
// are clicked directly, while tiles are clicked through queued pointer input, which needs a frame
// for each step. Tests that play a level park the pointer before opening it, so the camera stays
// put from the first frame. Two parameterised suites run the same checks over each scene and each
// level.
class ModuleScenes : public testing::TowerDefenseTest {
protected:
    static void Open(const char* scene) {
        SceneManager::LoadScene(scene);
        // Gives the new scene two frames to come up before a test looks at its objects.
        Frames(2);
    }
    static GameObject& Object(const std::string& name) {
        // The search has to cover inactive objects, because the end-of-level, pause and node
        // panels are switched off until something opens them.
        GameObject* found = Engine::Get().FindIncludingInactive(name);
        EXPECT_NE(found, nullptr) << "no object " << name;
        return *found;
    }
    static Button& ButtonNamed(const std::string& name) { return *Object(name).GetComponent<Button>(); }
    // Goes through the button's own click rather than the pointer, so the button's place on screen
    // does not matter, but a locked button still ignores it.
    static void Press(const std::string& name) { ButtonNamed(name).Click(); }
    static std::string Scene() { return SceneManager::GetActiveScene().name; }
    // Enemies are gathered before the first is hurt, so deaths cannot disturb the search. Damage
    // equal to the starting health kills whatever health is left. Enemies of the wave that have
    // not been released yet are untouched.
    static void KillAll() {
        std::vector<EnemyTurret*> enemies;
        FindObjectsOfType(enemies);
        for (EnemyTurret* e : enemies) e->TakeDamage(e->startHealth);
    }
    // Press and release are queued in separate frames, so the game sees the button held for one
    // frame and let go in the next.
    static void Click(glm::vec2 at) {
        Input::QueuePointer(at, Input::PointerAction::Down);
        Frames(1);
        Input::QueuePointer(at, Input::PointerAction::Up);
        Frames(1);
    }
    // Keeps the pointer off the screen edges, where it would pan the camera.
    static void Centre() { Input::QueuePointer({640, 300}, Input::PointerAction::Move); }
};

struct SceneCase {
    const char* name;
    int buildIndex;
};
SB_PRINTABLE_CASE(SceneCase)

class Registered : public ModuleScenes, public ::testing::WithParamInterface<SceneCase> {};

// The catalogue is asked first, without loading, and then the loaded scene must report the same
// name and index.
TEST_P(Registered, LoadsByNameUnderItsBuildIndex) {
    const SceneInfo* byIndex = SceneCatalogue::Find(GetParam().buildIndex);
    ASSERT_NE(byIndex, nullptr);
    EXPECT_EQ(byIndex->name, GetParam().name);
    Open(GetParam().name);
    EXPECT_EQ(Scene(), GetParam().name);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, GetParam().buildIndex);
    EXPECT_NE(FindObjectOfType<SceneFader>(), nullptr);
}

// The indices are written out as numbers, so moving a scene in the catalogue fails here.
INSTANTIATE_TEST_SUITE_P(Module, Registered,
                         ::testing::Values(SceneCase{Scenes::kMenu, 20}, SceneCase{Scenes::kLevelSelect, 21},
                                           SceneCase{Scenes::kMainLevel, 22}, SceneCase{Scenes::kLevel02, 23},
                                           SceneCase{Scenes::kLevel03, 24}), ::sb::testing::CaseName{});

TEST_F(ModuleScenes, PlayOnTheMenuFadesIntoTheFirstLevel) {
    Open(Scenes::kMenu);
    Press("PlayButton");
    // A scene change waits for the fade, so the tests allow it 1.1 seconds before reading the
    // active scene.
    RunSeconds(1.1f);
    EXPECT_EQ(Scene(), Scenes::kMainLevel);
}

TEST_F(ModuleScenes, TheMenuLeadsToTheLevelSelectorAndBack) {
    Open(Scenes::kMenu);
    Press("LevelsButton");
    RunSeconds(1.1f);
    EXPECT_EQ(Scene(), Scenes::kLevelSelect);
    Press("MenuButton");
    RunSeconds(1.1f);
    EXPECT_EQ(Scene(), Scenes::kMenu);
}

TEST_F(ModuleScenes, TheSelectorOpensTheLevelsReached) {
    // With 2 stored, levels 1 and 2 are open and 3 is locked. It must be written before the
    // selector opens.
    PlayerPrefs::SetInt("levelReached", 2);
    Open(Scenes::kLevelSelect);
    EXPECT_TRUE(ButtonNamed("Level1").interactable);
    EXPECT_TRUE(ButtonNamed("Level2").interactable);
    EXPECT_FALSE(ButtonNamed("Level3").interactable);
    Press("Level3");
    RunSeconds(1.1f);
    // Waiting out a full fade shows that the locked button started no scene change, not merely
    // that none has finished yet.
    EXPECT_EQ(Scene(), Scenes::kLevelSelect);
    Press("Level2");
    RunSeconds(1.1f);
    EXPECT_EQ(Scene(), Scenes::kLevel02);
}

TEST_F(ModuleScenes, AFreshPlayerMayOnlyPlayTheFirstLevel) {
    Open(Scenes::kLevelSelect);
    EXPECT_TRUE(ButtonNamed("Level1").interactable);
    EXPECT_FALSE(ButtonNamed("Level2").interactable);
}

// ---- the levels --------------------------------------------------------------

struct LevelCase {
    const char* scene;
    const char* nextLevel;
    // Stored as levelReached when the player continues. The last level leads back to the selector
    // and gives 3, its own number, so it unlocks nothing further.
    int levelToUnlock;
};
SB_PRINTABLE_CASE(LevelCase)

class Levels : public ModuleScenes, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(Levels, ThePathRunsFromTheStartToTheEndAndTheScreensLeadWithinTheModule) {
    Open(GetParam().scene);
    ASSERT_GE(Waypoints::points.size(), 2u);
    const glm::vec3 end = Object("END").transform().Position();
    EXPECT_LT(glm::distance(Waypoints::points.back()->transform().Position(), end), 1e-3f);
    EXPECT_EQ(Object("GameMaster").GetComponent<WaveSpawner>()->spawnPoint.Get(), &Object("START"));
    std::vector<Node*> tiles;
    FindObjectsOfType(tiles);
    EXPECT_GE(tiles.size(), 10u);
    // The panel is still inactive here, so the search is told to include inactive objects.
    const CompleteLevel& complete = *Object("CompleteLevelUI").GetComponentInChildren<CompleteLevel>(true);
    EXPECT_EQ(complete.nextLevel, GetParam().nextLevel);
    EXPECT_EQ(complete.levelToUnlock, GetParam().levelToUnlock);
    EXPECT_EQ(complete.menuSceneName, Scenes::kMenu);
    EXPECT_EQ(Object("GameOverUI").GetComponentInChildren<GameOver>(true)->menuSceneName, Scenes::kMenu);
    EXPECT_EQ(FindObjectOfType<PauseMenu>()->menuSceneName, Scenes::kMenu);
    EXPECT_FALSE(Object("GameOverUI").activeSelf());
    EXPECT_FALSE(Object("CompleteLevelUI").activeSelf());
    EXPECT_FALSE(Object("PauseMenuUI").activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Module, Levels,
                         ::testing::Values(LevelCase{Scenes::kMainLevel, Scenes::kLevel02, 2},
                                           LevelCase{Scenes::kLevel02, Scenes::kLevel03, 3},
                                           LevelCase{Scenes::kLevel03, Scenes::kLevelSelect, 3}),
                         ::sb::testing::CaseName{});

TEST_F(ModuleScenes, AWavePlayedThroughPaysForItsKillsAndCostsLivesForItsEscapes) {
    Centre();
    Open(Scenes::kMainLevel);
    EXPECT_EQ(Object("LivesText").GetComponent<Text>()->text, "20 LIVES");
    EXPECT_EQ(Object("MoneyText").GetComponent<Text>()->text, "$400");
    RunSeconds(2.1f);
    EXPECT_EQ(PlayerStats::Rounds, 1);
    // The whole wave counts as alive as soon as it starts, though only its first enemy has been
    // released.
    EXPECT_EQ(WaveSpawner::EnemiesAlive, 3);
    KillAll();  // the first one
    RunSeconds(20);  // the other two walk the whole path
    EXPECT_EQ(WaveSpawner::EnemiesAlive, 0);
    // One kill pays 50 on top of 400, and two escapes cost one life each, 20 to 18.
    EXPECT_EQ(PlayerStats::Money, 450);
    EXPECT_EQ(PlayerStats::Lives, 18);
    EXPECT_EQ(Object("LivesText").GetComponent<Text>()->text, "18 LIVES");
    EXPECT_EQ(Object("MoneyText").GetComponent<Text>()->text, "$450");
}

TEST_F(ModuleScenes, ATurretBoughtInTheShopGoesOnTheTilePressedAndCanBeSoldFromItsPanel) {
    Centre();
    Open(Scenes::kMainLevel);
    Node& tile = *Object("Node12").GetComponent<Node>();
    glm::vec2 onScreen;
    // The tile is clicked where the camera shows it, so the camera must not move between this
    // projection and the clicks.
    ASSERT_TRUE(BuildCamera::WorldToScreenPoint(tile.transform().Position(), onScreen));
    Press("StandardTurretItem");
    Click(onScreen);
    ASSERT_NE(tile.turret.Get(), nullptr);
    // The turret costs 100 of the 400. Selling returns half, 50, which brings the purse to 350.
    EXPECT_EQ(PlayerStats::Money, 300);
    EXPECT_EQ(Logged("Turret build!"), 1);
    Click(onScreen);  // a built tile opens its panel
    EXPECT_TRUE(Object("NodeUI").activeSelf());
    EXPECT_EQ(Object("SellAmount").GetComponent<Text>()->text, "$50");
    Press("SellButton");
    EXPECT_EQ(PlayerStats::Money, 350);
    EXPECT_EQ(tile.turret.Get(), nullptr);
    EXPECT_FALSE(Object("NodeUI").activeSelf());
}

TEST_F(ModuleScenes, ClearingTheLastWaveCompletesTheLevelAndContinueOpensTheNext) {
    Centre();
    Open(Scenes::kMainLevel);
    WaveSpawner& spawner = *Object("GameMaster").GetComponent<WaveSpawner>();
    // An index equal to the number of waves means all have been sent. With no enemy alive, the
    // next frame wins the level.
    spawner.waveIndex = static_cast<int>(spawner.waves.size());
    Frames(1);
    EXPECT_TRUE(Object("CompleteLevelUI").activeSelf());
    Press("CompleteContinueButton");
    // The unlock is stored on the press itself, before the fade has run.
    EXPECT_EQ(PlayerPrefs::GetInt("levelReached"), 2);
    RunSeconds(1.1f);
    EXPECT_EQ(Scene(), Scenes::kLevel02);
}

TEST_F(ModuleScenes, RunningOutOfLivesEndsTheLevelAndRetryStartsItAgain) {
    Centre();
    Open(Scenes::kMainLevel);
    // Set before the lives run out, so the panel has a round count to show that differs from a
    // fresh level's.
    PlayerStats::Rounds = 3;
    PlayerStats::Lives = 0;
    Frames(1);
    EXPECT_TRUE(Object("GameOverUI").activeSelf());
    RunSeconds(1);
    EXPECT_EQ(Object("RoundsText").GetComponent<Text>()->text, "3");
    Press("GameOverRetryButton");
    RunSeconds(1.1f);
    EXPECT_EQ(Scene(), Scenes::kMainLevel);
    // Lives and the game-over flag are static and outlive the scene, so the reloaded level must
    // reset them itself as it starts.
    Frames(1);
    EXPECT_EQ(PlayerStats::Lives, 20);
    EXPECT_FALSE(GameManager::GameIsOver);
}

}  // namespace
}  // namespace sb
