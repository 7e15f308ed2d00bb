// The first scene: it keeps the screen awake and, two seconds in, marks the
// intro as seen (only over a 0) before handing over to the main menu.
#include <optional>

#include "platform/engine/Scenes.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "support/CaseNames.h"
#include "support/EngineFixture.h"

namespace sb {
namespace {

using FirstScene = testing::GameTest;

TEST_F(FirstScene, KeepsTheScreenAwake) {
    Application::SetScreenNeverSleep(false);
    SceneManager::LoadScene("Boot");
    Frames(2);
    EXPECT_TRUE(Application::ScreenNeverSleep());
}

struct CounterCase {
    std::optional<int> stored;  // nothing: a fresh store
    int afterHandOver;
};
SB_PRINTABLE_CASE(CounterCase)

class IntroCounter : public testing::GameTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(IntroCounter, OnlyAZeroBecomesOneAtTheHandOver) {
    if (GetParam().stored) PlayerPrefs::SetInt("SetIntroCounter", *GetParam().stored);
    SceneManager::LoadScene("Boot");
    Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt("SetIntroCounter"), GetParam().stored.value_or(0));
    RunSeconds(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
    EXPECT_EQ(PlayerPrefs::GetInt("SetIntroCounter"), GetParam().afterHandOver);
}

INSTANTIATE_TEST_SUITE_P(Stored, IntroCounter,
                         ::testing::Values(CounterCase{std::nullopt, 1}, CounterCase{0, 1}, CounterCase{1, 1},
                                           CounterCase{7, 7}, CounterCase{-3, -3}),
                         ::sb::testing::CaseName{});

}  // namespace
}  // namespace sb
