/*
 * Lets the autopilot play on its own in a running engine and judges it by its outcome and by the
 * lines it reports. One test gives it a small level to win, the other starts it at the main menu.
 * Both go through Fly, which alternates one engine frame with one autopilot step and gathers the
 * reported lines. The joystick is shared state, so it is reset before and after each test.
 */
#include "app/Autopilot.h"

#include <vector>

#include "platform/engine/Scenes.h"
#include "platform/engine/Templates.h"
#include "platform/packages/Joystick.h"
#include "platform/packages/MapMarker.h"
#include "platform/services/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace sb {
namespace {

class AutopilotRun : public testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Joystick::ResetAll();
    }
    void TearDown() override {
        Joystick::ResetAll();
        GameTest::TearDown();
    }
    // The frame comes first, so each step acts on an up-to-date world. Reaching the limit returns
    // Running, which keeps a stuck autopilot from hanging the test.
    Autopilot::Outcome Fly(int frameLimit) {
        Autopilot pilot([this](const std::string& line) { said.push_back(line); });
        for (int i = 0; i < frameLimit; ++i) {
            Frames(1);
            Autopilot::Outcome o = pilot.Step();
            if (o != Autopilot::Outcome::Running) return o;
        }
        return Autopilot::Outcome::Running;
    }
    std::vector<std::string> said;
};

// A short level: one marked building off to the side; the autopilot turns,
// walks to it, smashes it and sees the win panel.
TEST_F(AutopilotRun, WalksToTheTargetSmashesItAndReachesTheResult) {
    // Stored before the scene loads, so the level's objects find a target of one building when
    // they start.
    PlayerPrefs::SetInt("TargetValue", 1);
    PlayerPrefs::SetInt("CurrentLevel", 1);
    SceneManager::LoadScene("Sandbox");
    Frames(2);
    GameObject* depot = Instantiate("SmallBuilding", {8, 0, 8}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(depot, nullptr);
    depot->AddComponent<MapMarker>();
    EXPECT_EQ(Fly(60 * 60), Autopilot::Outcome::Won);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), "Result: won");
}

TEST_F(AutopilotRun, PressesThroughTheMenusToALevel) {
    SceneManager::LoadScene("MainMenu");
    Frames(1);
    // The outcome is ignored here; only the route through the menus matters, and 480 frames leave
    // time for it.
    Fly(60 * 8);
    // Taking at most 7 lines keeps the range valid when fewer were said; the comparison then fails
    // and prints what is there.
    const std::vector<std::string> start(said.begin(), said.begin() + std::min<size_t>(said.size(), 7));
    EXPECT_EQ(start, (std::vector<std::string>{"Scene: MainMenu", "Press: StartButton", "Scene: GorillaSelection",
                                               "Press: PlayButton", "Scene: LevelSelection", "Press: Level2",
                                               "Scene: Loading"}));
}

}  // namespace
}  // namespace sb
