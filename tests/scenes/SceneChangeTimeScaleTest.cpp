// Every way the game changes scene starts the new scene at time scale 1, even
// when the scene it leaves stood frozen (a pause, a result panel, an offer):
// the new scene reads 1 in the very frame it becomes the running scene, before
// any of its own components has started.
#include <optional>

#include "app/Autopilot.h"
#include "flow/TutorialHandler.h"
#include "gameplay/InGameUIManager.h"
#include "platform/console/Console.h"
#include "platform/engine/Scenes.h"
#include "platform/packages/Joystick.h"
#include "scenes/ContentReload.h"
#include "support/CaseNames.h"
#include "support/EngineFixture.h"
#include "towerdefense/MainMenu.h"
#include "towerdefense/PauseMenu.h"

namespace sb {
namespace {

std::optional<Autopilot> pilot;

void Nothing() {}
void WaitForTheLoadToStart() {  // the loading screen asks for the level at 2 s
    for (int frame = 0; frame < 126; ++frame) Engine::Get().RunFrame(1.0f / 60.0f);
}
void Pause() { InGameUIManager::Instance()->PausePress(); }

void HandOver() { FindObjectOfType<TutorialHandler>()->CallLevel3(); }
void ConsoleLoad() {
    console::Host host;
    host.runFrame = [] { Engine::Get().RunFrame(1.0f / 60.0f); };
    console::Console::Get().Execute("load MainMenu", host);
}
void Reload() { ContentReload::ReloadRunningScene(); }
void PlayTowerDefence() { FindObjectOfType<MainMenu>()->Play(); }
void PauseTowerDefence() { FindObjectOfType<PauseMenu>()->Toggle(); }
void StartThePilot() { pilot.emplace([](const std::string&) {}); }
void StepThePilot() {
    if (pilot) pilot->Step();
}

struct WayCase {
    const char* name;
    const char* from;
    const char* to;
    void (*before)();     // in the scene left, before it is frozen
    void (*change)();     // asks for the change, frozen
    void (*eachFrame)();  // until the new scene runs
};
SB_PRINTABLE_CASE(WayCase)

class SceneChange : public testing::GameTest, public ::testing::WithParamInterface<WayCase> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Joystick::ResetAll();
        PlayerPrefs::SetInt("CurrentLevel", 2);
        PlayerPrefs::SetInt("TargetValue", 1);
    }
    void TearDown() override {
        pilot.reset();
        Joystick::ResetAll();
        GameTest::TearDown();
    }
};

TEST_P(SceneChange, StartsTheNewSceneAtTimeScaleOne) {
    const WayCase& way = GetParam();
    SceneManager::LoadScene(way.from);
    Frames(2);
    ASSERT_EQ(SceneManager::GetActiveScene().name, way.from);
    way.before();
    Time::SetTimeScale(0);
    const std::uint64_t left = SceneManager::GetActiveScene().activation;
    way.change();
    for (int frame = 0; frame < 20 * 60 && SceneManager::GetActiveScene().activation == left; ++frame) {
        Frames(1);
        way.eachFrame();
    }
    ASSERT_EQ(SceneManager::GetActiveScene().name, way.to);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SceneChange,
    ::testing::Values(WayCase{"LoadingScreen", "Loading", "Level3", WaitForTheLoadToStart, Nothing, Nothing},
                      WayCase{"TutorialHandOver", "Tutorial", "Level3", Nothing, HandOver, Nothing},
                      WayCase{"ConsoleLoad", "Sandbox", "MainMenu", Nothing, ConsoleLoad, Nothing},
                      WayCase{"ReloadOfAPausedLevel", "Sandbox", "Sandbox", Pause, Reload, Nothing},
                      WayCase{"ReloadOfAPausedTowerDefenceLevel", "MainLevel", "MainLevel", PauseTowerDefence, Reload,
                              Nothing},
                      WayCase{"TowerDefenceMenus", "TDMenu", "MainLevel", Nothing, PlayTowerDefence, Nothing},
                      WayCase{"AttractAutopilot", "MainMenu", "GorillaSelection", Nothing, StartThePilot, StepThePilot}),
    ::sb::testing::CaseName{});

}  // namespace
}  // namespace sb
