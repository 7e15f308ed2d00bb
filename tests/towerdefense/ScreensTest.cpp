// The tower-defence screens: the scene fader, the menu, the level selector,
// pause, game over, level complete and the lives, money and rounds labels.
#include <optional>

#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"
#include "platform/packages/SceneFader.h"
#include "platform/services/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/CaseNames.h"
#include "towerdefense/CompleteLevel.h"
#include "towerdefense/GameOver.h"
#include "towerdefense/LevelSelector.h"
#include "towerdefense/LivesUI.h"
#include "towerdefense/MainMenu.h"
#include "towerdefense/MoneyUI.h"
#include "towerdefense/PauseMenu.h"
#include "towerdefense/RoundsSurvived.h"
#include "towerdefense/TowerDefenseFixture.h"

namespace sb {
namespace {

// Exercises the screens around a level by calling their button methods or queuing keys, then
// running time forward and reading the active scene, the labels and the saved progress. Screens
// that change scene hand the name to a SceneFader, which loads it after a one-second fade, so
// those tests wait 1.1 seconds; with no fader the change needs only a frame. A scene load destroys
// objects made in the test, so screens are built after Open and wired to the fader it returns.
constexpr const char* kMenuScene = "TDMenu";
constexpr const char* kSelectScene = "TDLevelSelect";

class TowerDefenceScreens : public testing::TowerDefenseTest {
protected:
    void TearDown() override {
        // The quit request is shared by the whole program, so it would otherwise still be set in
        // the next test.
        Application::ResetQuit();
        TowerDefenseTest::TearDown();
    }
    // Opens a scene of the module and hands back its fader, for screens made in the test.
    static SceneFader& Open(const char* scene) {
        SceneManager::LoadScene(scene);
        // The load takes effect as frames run, so the new scene's fader is looked up only after
        // them.
        Frames(2);
        SceneFader* fader = FindObjectOfType<SceneFader>();
        EXPECT_NE(fader, nullptr);
        return *fader;
    }
    static std::string Scene() { return SceneManager::GetActiveScene().name; }
    // A marker that goes with the running scene, to see a scene reloaded.
    static Ref<GameObject> Marker() { return &Make("Marker"); }
};

// ---- the scene fader -------------------------------------------------------

TEST_F(TowerDefenceScreens, TheFaderFadesOutForItsTimeThenLoadsTheScene) {
    SceneFader& fader = Open(kMenuScene);
    RunSeconds(1.2f);  // faded in
    EXPECT_EQ(fader.img->color.a, 0.0f);
    fader.FadeTo(kSelectScene);
    // Half of the one-second fade gives an alpha near 0.5. The 0.02 tolerance allows for one
    // frame, which is about 0.017.
    RunSeconds(0.5f);
    EXPECT_NEAR(fader.img->color.a, 0.5f, 0.02f);
    EXPECT_EQ(Scene(), kMenuScene);
    // Brings the total to 1.05 seconds, just past the end of the fade.
    RunSeconds(0.55f);
    EXPECT_EQ(Scene(), kSelectScene);
}

TEST_F(TowerDefenceScreens, TheFaderRunsOnRealTimeSoAStoppedGameStillLeaves) {
    SceneFader& fader = Open(kMenuScene);
    // With a scale of 0, game time stands still, and a fade counted in it would never end. Pause
    // menus rely on this.
    Time::SetTimeScale(0);
    fader.FadeTo(kSelectScene);
    RunSeconds(1.1f);
    EXPECT_EQ(Scene(), kSelectScene);
}

TEST_F(TowerDefenceScreens, ASecondChangeAskedWhileFadingOutKeepsTheFirst) {
    SceneFader& fader = Open(kMenuScene);
    RunSeconds(1.2f);  // faded in, so fading out takes the whole second
    fader.FadeTo(kSelectScene);
    RunSeconds(0.3f);
    fader.FadeTo("MainLevel");
    // 1.3 seconds after the first request its fade has ended. Had the second request replaced the
    // target, MainLevel would be open instead.
    RunSeconds(1);
    EXPECT_EQ(Scene(), kSelectScene);
}

// ---- the menu --------------------------------------------------------------

TEST_F(TowerDefenceScreens, PlayFadesToTheFirstLevel) {
    SceneFader& fader = Open(kMenuScene);
    MainMenu& menu = Make("Menu").AddComponent<MainMenu>();
    menu.sceneFader = &fader;
    EXPECT_EQ(menu.levelToLoad, "MainLevel");
    menu.Play();
    // The fade is already under way when Play returns, before any frame has run.
    EXPECT_TRUE(fader.IsFadingOut());
    RunSeconds(1.1f);
    EXPECT_EQ(Scene(), "MainLevel");
}

TEST_F(TowerDefenceScreens, QuitSaysGoodbyeAndQuits) {
    MainMenu& menu = Make("Menu").AddComponent<MainMenu>();
    menu.Quit();
    // The text must match the logged line exactly, as Logged compares whole lines.
    EXPECT_EQ(Logged("Exciting..."), 1);
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(TowerDefenceScreens, WithoutAFaderAScreenChangesSceneAtOnce) {
    // sceneFader is left unset, which makes Play load the scene directly.
    MainMenu& menu = Make("Menu").AddComponent<MainMenu>();
    menu.levelToLoad = kSelectScene;
    menu.Play();
    Frames(1);
    EXPECT_EQ(Scene(), kSelectScene);
}

// ---- the level selector ----------------------------------------------------

struct ReachCase {
    // Empty leaves the key out of the store, as for a new player, and is expected to act like
    // level 1.
    std::optional<int> levelReached;
    int open;  // of five buttons, how many stay pressable
};
SB_PRINTABLE_CASE(ReachCase)

class LevelLocks : public TowerDefenceScreens, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(LevelLocks, LevelsBeyondTheHighestReachedAreLocked) {
    // Stored before the selector's first frame, which is when the locks are set.
    if (GetParam().levelReached) PlayerPrefs::SetInt("levelReached", *GetParam().levelReached);
    LevelSelector& selector = Make("Selector").AddComponent<LevelSelector>();
    std::vector<Button*> buttons;
    for (int i = 0; i < 5; ++i) {
        buttons.push_back(&Make("LevelButton").AddComponent<Button>());
        selector.levelButtons.emplace_back(buttons.back());
    }
    Frames(1);
    // Buttons count from 0 and levels from 1, so with level 3 reached the indexes 0, 1 and 2 stay
    // open while 3 and 4 are locked.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(buttons[i]->interactable, i < GetParam().open) << "button " << i + 1;
}

// A stored level of 12 is beyond the five buttons and simply leaves all of them open; 0 locks even
// the first.
INSTANTIATE_TEST_SUITE_P(Progress, LevelLocks,
                         ::testing::Values(ReachCase{std::nullopt, 1}, ReachCase{1, 1}, ReachCase{3, 3},
                                           ReachCase{5, 5}, ReachCase{12, 5}, ReachCase{0, 0}),
                         ::sb::testing::CaseName{});

TEST_F(TowerDefenceScreens, AReachedLevelKeepsTheLockTheSceneGaveIt) {
    PlayerPrefs::SetInt("levelReached", 3);
    LevelSelector& selector = Make("Selector").AddComponent<LevelSelector>();
    Button& closed = Make("LevelButton").AddComponent<Button>();
    // Level 1 is within the 3 reached, so the selector has no reason to lock this button. It stays
    // closed because the selector only ever takes pressability away and never gives it back.
    closed.interactable = false;
    selector.levelButtons.emplace_back(&closed);
    Frames(1);
    EXPECT_FALSE(closed.interactable);
}

TEST_F(TowerDefenceScreens, ALevelButtonFadesToItsScene) {
    SceneFader& fader = Open(kMenuScene);
    LevelSelector& selector = Make("Selector").AddComponent<LevelSelector>();
    selector.fader = &fader;
    selector.Select(kSelectScene);
    RunSeconds(1.1f);
    EXPECT_EQ(Scene(), kSelectScene);
}

// ---- pause -------------------------------------------------------------------

class PausePanel : public TowerDefenceScreens {
protected:
    void Build(SceneFader* fader = nullptr) {
        pause = &Make("HUD").AddComponent<PauseMenu>();
        panel = &Make("PauseMenuUI");
        panel->SetActive(false);
        pause->ui = panel;
        pause->sceneFader = fader;
        // Differs from the scene the fader tests open, so a trip to the menu can be told from a
        // reload.
        pause->menuSceneName = kSelectScene;
        Frames(1);
    }
    static void Tap(const char* key) {
        Input::QueueKey(key, true);
        Frames(1);
        // The release is only queued here and is seen in the next frame. A second Tap therefore
        // puts release and press into one frame, and that must still count as a new press.
        Input::QueueKey(key, false);
    }
    PauseMenu* pause = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(PausePanel, PTwiceInTwoFramesPausesAndResumes) {
    Build();
    Tap("P");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Tap("P");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(PausePanel, EscapeTogglesToo) {
    Build();
    Tap("Escape");
    EXPECT_TRUE(panel->activeSelf());
    Tap("Escape");
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(PausePanel, HoldingTheKeyDoesNotFlicker) {
    Build();
    Input::QueueKey("P", true);
    // Ten is even, so a toggle on every held frame would leave the panel closed at the end.
    Frames(10);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(PausePanel, RetryResumesThenReloadsTheLevel) {
    SceneFader& fader = Open(kMenuScene);
    Build(&fader);
    Ref<GameObject> marker = Marker();
    pause->Toggle();
    pause->Retry();
    EXPECT_FALSE(panel->activeSelf());
    // Time runs again as soon as Retry returns, not when the fade ends; otherwise the reloaded
    // level could start frozen.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    RunSeconds(1.1f);
    EXPECT_EQ(Scene(), kMenuScene);
    // The scene name is the same before and after a reload, so only the lost marker proves that it
    // happened.
    EXPECT_FALSE(marker);
}

TEST_F(PausePanel, MenuResumesThenGoesToTheMenuScene) {
    SceneFader& fader = Open(kMenuScene);
    Build(&fader);
    pause->Toggle();
    pause->Menu();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    RunSeconds(1.1f);
    EXPECT_EQ(Scene(), kSelectScene);
}

// ---- game over and level complete ----------------------------------------------

TEST_F(TowerDefenceScreens, GameOverRetriesTheLevelOrGoesToTheMenu) {
    SceneFader& fader = Open(kMenuScene);
    GameOver& over = Make("GameOverUI").AddComponent<GameOver>();
    over.sceneFader = &fader;
    EXPECT_EQ(over.menuSceneName, "MainMenu");
    Ref<GameObject> marker = Marker();
    over.Retry();
    RunSeconds(1.1f);
    EXPECT_EQ(Scene(), kMenuScene);
    EXPECT_FALSE(marker);

    // The reload destroyed the first screen and its fader, so the second half needs a new screen
    // and the fader of the new scene.
    GameOver& again = Make("GameOverUI").AddComponent<GameOver>();
    again.sceneFader = FindObjectOfType<SceneFader>();
    again.menuSceneName = kSelectScene;
    again.Menu();
    RunSeconds(1.1f);
    EXPECT_EQ(Scene(), kSelectScene);
}

struct UnlockCase {
    // Empty means nothing has been saved yet.
    std::optional<int> stored;
    int levelToUnlock;
    int reached;
};
SB_PRINTABLE_CASE(UnlockCase)

class LevelUnlock : public TowerDefenceScreens, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(LevelUnlock, ContinueRecordsTheLevelReachedThenOpensTheNextLevel) {
    const UnlockCase c = GetParam();
    if (c.stored) PlayerPrefs::SetInt("levelReached", *c.stored);
    SceneFader& fader = Open(kMenuScene);
    CompleteLevel& complete = Make("CompleteLevelUI").AddComponent<CompleteLevel>();
    complete.sceneFader = &fader;
    complete.nextLevel = kSelectScene;
    complete.levelToUnlock = c.levelToUnlock;
    complete.Continue();
    // The higher of the stored and the unlocked level is kept: 3 stored and 2 unlocked stays 3,
    // while 2 stored and 3 unlocked becomes 3.
    EXPECT_EQ(PlayerPrefs::GetInt("levelReached", 1), c.reached);
    // Reading with a default of 1 cannot tell a saved 1 from no entry, so the key is checked too.
    // Unlocking level 1 with nothing stored raises nothing and writes nothing.
    EXPECT_EQ(PlayerPrefs::HasKey("levelReached"), c.stored.has_value() || c.levelToUnlock > 1);
    RunSeconds(1.1f);
    EXPECT_EQ(Scene(), kSelectScene);
}

INSTANTIATE_TEST_SUITE_P(Progress, LevelUnlock,
                         ::testing::Values(UnlockCase{std::nullopt, 2, 2}, UnlockCase{2, 3, 3},
                                           UnlockCase{1, 2, 2},
                                           // Replaying an early level keeps the levels opened since.
                                           UnlockCase{3, 2, 3}, UnlockCase{std::nullopt, 1, 1}),
                         ::sb::testing::CaseName{});

TEST_F(TowerDefenceScreens, CompleteLevelDefaultsLeadToTheSecondLevel) {
    CompleteLevel& complete = Make("CompleteLevelUI").AddComponent<CompleteLevel>();
    EXPECT_EQ(complete.nextLevel, "Level02");
    EXPECT_EQ(complete.levelToUnlock, 2);
    EXPECT_EQ(complete.menuSceneName, "MainMenu");
}

TEST_F(TowerDefenceScreens, CompleteLevelMenuLeavesTheStoreAlone) {
    CompleteLevel& complete = Make("CompleteLevelUI").AddComponent<CompleteLevel>();
    complete.menuSceneName = kSelectScene;
    complete.Menu();
    // No fader is set, so one frame is enough to change scene.
    Frames(1);
    EXPECT_EQ(Scene(), kSelectScene);
    EXPECT_FALSE(PlayerPrefs::HasKey("levelReached"));
}

// ---- labels ------------------------------------------------------------------

struct LabelCase {
    int lives;
    int money;
    const char* livesText;
    const char* moneyText;
};
SB_PRINTABLE_CASE(LabelCase)

class CounterLabels : public TowerDefenceScreens, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(CounterLabels, ShowLivesAndMoneyEveryFrame) {
    Text& lives = Make("LivesText").AddComponent<Text>();
    Text& money = Make("MoneyText").AddComponent<Text>();
    Make("HUD").AddComponent<LivesUI>().livesText = &lives;
    Make("HUD").AddComponent<MoneyUI>().moneyText = &money;
    // Changed after the labels are built but before the frame, so the text must come from the
    // counters as they stand in that frame.
    PlayerStats::Lives = GetParam().lives;
    PlayerStats::Money = GetParam().money;
    Frames(1);
    EXPECT_EQ(lives.text, GetParam().livesText);
    EXPECT_EQ(money.text, GetParam().moneyText);
}

// Lives below zero are shown as they are, and the word stays LIVES even for 1.
INSTANTIATE_TEST_SUITE_P(Counts, CounterLabels,
                         ::testing::Values(LabelCase{20, 400, "20 LIVES", "$400"}, LabelCase{0, 0, "0 LIVES", "$0"},
                                           LabelCase{-3, 37, "-3 LIVES", "$37"},
                                           LabelCase{1, 12345, "1 LIVES", "$12345"}),
                         ::sb::testing::CaseName{});

// ---- rounds survived -----------------------------------------------------------

class RoundsSurvivedCount : public TowerDefenceScreens {
protected:
    void Build() {
        panel = &Make("GameOverUI");
        // The label is a child of the panel, so opening and closing the panel switches
        // RoundsSurvived on and off with it.
        label = &Engine::Get().CreateObject("RoundsText", &panel->transform()).AddComponent<Text>();
        // Any reading of this text would mean that opening the panel did not reset the label.
        label->text = "stale";
        label->gameObject().AddComponent<RoundsSurvived>().roundsText = label;
        // Closed before any frame runs, so the count begins only when Readings opens the panel.
        panel->SetActive(false);
    }
    // What the label reads at each frame from the panel's opening until `seconds` later.
    std::vector<std::string> Readings(float seconds) {
        std::vector<std::string> seen;
        panel->SetActive(true);
        // Taken before any frame, so an index in the result equals the number of frames since
        // opening; 1.5 seconds gives 1 + 90 readings.
        seen.push_back(label->text);
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frames(1);
            seen.push_back(label->text);
        }
        return seen;
    }
    static int FirstFrameShowing(const std::vector<std::string>& seen, const std::string& text) {
        for (size_t i = 0; i < seen.size(); ++i)
            if (seen[i] == text) return static_cast<int>(i);
        // Means the text never appeared, which is how a test checks that the count does not
        // overshoot.
        return -1;
    }
    GameObject* panel = nullptr;
    Text* label = nullptr;
};

TEST_F(RoundsSurvivedCount, ReadsZeroForAMomentThenClimbsToTheRoundsOneStepAtATime) {
    Build();
    PlayerStats::Rounds = 4;
    const auto seen = Readings(1.2f);
    EXPECT_EQ(seen.front(), "0");
    // 42 frames at 60 a second is a pause of 0.7 seconds, give or take one frame.
    EXPECT_NEAR(FirstFrameShowing(seen, "1"), 42, 1);
    for (int shown = 2; shown <= 4; ++shown) {
        const int gap = FirstFrameShowing(seen, std::to_string(shown)) -
                        FirstFrameShowing(seen, std::to_string(shown - 1));
        // Three frames make 0.05 seconds a step, so 4 appears near frame 51, well inside the 72
        // that are read.
        EXPECT_NEAR(gap, 3, 1) << "step to " << shown;
    }
    EXPECT_EQ(seen.back(), "4");
    EXPECT_EQ(FirstFrameShowing(seen, "5"), -1);
}

TEST_F(RoundsSurvivedCount, NoRoundsLeavesItAtZero) {
    Build();
    PlayerStats::Rounds = 0;
    // Runs far beyond the 0.7-second pause, so a count that took a first step without checking the
    // total would show 1.
    EXPECT_EQ(Readings(1.5f).back(), "0");
}

TEST_F(RoundsSurvivedCount, OpeningThePanelAgainCountsAfresh) {
    Build();
    PlayerStats::Rounds = 3;
    // 45 frames, just past the first step near frame 42, so the panel is closed in the middle of
    // the climb to 3.
    Readings(0.75f);
    panel->SetActive(false);
    const auto seen = Readings(1.0f);
    EXPECT_EQ(seen.front(), "0");
    // The full pause is waited out again; a count carried over from the first opening would reach
    // 1 sooner.
    EXPECT_NEAR(FirstFrameShowing(seen, "1"), 42, 1);
    EXPECT_EQ(seen.back(), "3");
}

}  // namespace
}  // namespace sb
