// The attract mode as a showcase: after a level's result it keeps the panel up for a
// while, presses HOME and plays through the menus again; headless it stops at the result.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"
#include "platform/packages/Joystick.h"
#include "platform/services/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace sb {
namespace {

class Attract : public testing::GameTest {
protected:
    void TearDown() override {
        Joystick::ResetAll();
        GameTest::TearDown();
    }
    // Runs the attract mode for at most `frameLimit` frames; returns its exit code.
    int Run(AttractEnd end, int frameLimit) {
        CommandLine options;
        options.scene = "MainMenu";
        options.frames = frameLimit;
        ::testing::internal::CaptureStdout();
        const int code = RunAttract(options, [this] {
            Engine::Get().RunFrame(1.0f / 60.0f);
            if (SceneManager::GetActiveScene().name == "MainMenu") menuTimeScales.push_back(Time::timeScale());
            return true;
        }, end);
        std::istringstream out(::testing::internal::GetCapturedStdout());
        for (std::string line; std::getline(out, line);) said.push_back(line);
        return code;
    }
    size_t IndexOf(const std::string& line, size_t from = 0) const {
        return static_cast<size_t>(std::find(said.begin() + static_cast<long>(std::min(from, said.size())), said.end(), line) -
                                   said.begin());
    }
    std::vector<std::string> said;
    std::vector<float> menuTimeScales;  // the clock's speed in every frame spent on the main menu
};

TEST_F(Attract, HeadlessItEndsWithTheResult) {
    EXPECT_EQ(Run(AttractEnd::AfterOneLevel, 60 * 240), 0);
    ASSERT_FALSE(said.empty());
    EXPECT_TRUE(said.back() == "Result: won" || said.back() == "Result: lost") << said.back();
}

TEST_F(Attract, AsAShowcaseItShowsTheResultThenGoesHomeAndPlaysAgain) {
    EXPECT_EQ(Run(AttractEnd::Loop, 60 * 260), 0);  // the level's clock, the panel, the menus
    const size_t result = std::min(IndexOf("Result: won"), IndexOf("Result: lost"));
    ASSERT_LT(result, said.size()) << "no result within the frames";
    ASSERT_LT(result + 1, said.size()) << "it stopped at the result";
    EXPECT_EQ(said[result + 1], "Press: HOME");
    const size_t menu = IndexOf("Scene: MainMenu", result);
    ASSERT_LT(menu, said.size());
    EXPECT_LT(IndexOf("Press: StartButton", menu), said.size()) << "the second round did not start";
    // Every frame on the main menu, the first round's and those after a level's panel.
    ASSERT_FALSE(menuTimeScales.empty());
    EXPECT_TRUE(std::all_of(menuTimeScales.begin(), menuTimeScales.end(), [](float s) { return s == 1; }))
        << "the menus run at full speed again";
}

// --scene on a fresh store: the first scene's first-run values come first (the sound on).
class StartScene : public testing::GameTest {
protected:
    void Start(const std::string& scene) {
        LoadStartScene(scene, [] { Engine::Get().RunFrame(1.0f / 60.0f); });
        Frames(2);
    }
};

TEST_F(StartScene, AFreshStoreGetsTheFirstScenesFirstRunValues) {
    Start("MainMenu");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
    EXPECT_EQ(PlayerPrefs::TypeOf("SetVolume"), PrefType::Float);
    EXPECT_EQ(PlayerPrefs::GetFloat("SetVolume"), 1.0f);
}

TEST_F(StartScene, AStoreInUseIsLeftAsItIs) {
    PlayerPrefs::SetFloat("SetVolume", 0);
    Start("MainMenu");
    EXPECT_EQ(PlayerPrefs::GetFloat("SetVolume", -1), 0.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey("SetIntroCounter"));
}

}  // namespace
}  // namespace sb
