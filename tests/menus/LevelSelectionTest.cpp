// The level page: the target count each level writes into the store, the
// current level, first-run defaults and where its other buttons lead.
#include <optional>

#include "menus/MenuFixture.h"
#include "menus/levelSelection.h"
#include "support/CaseNames.h"

namespace sb {
namespace {

// Checks what the level page leaves in the store and which scene it opens next. Each test opens
// the page's scene, chooses a level or runs one of the page's operations, and then reads the
// store, the active scene and the click sounds. The stored values are there as soon as the choice
// returns, but the new scene is active only after a frame has run. Keys that stand for an earlier
// visit therefore have to be written before the scene is opened.
class LevelPage : public testing::MenuTest {
protected:
    static levelSelection& Page() {
        levelSelection* page = levelSelection::Instance();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // Keeps an absent key apart from a stored number, which a plain int could not express.
    static std::optional<int> StoredTarget() {
        if (!PlayerPrefs::HasKey("TargetValue")) return std::nullopt;
        return PlayerPrefs::GetInt("TargetValue");
    }
};

// One choice of level, with the stored target before and after it.
struct ChoiceCase {
    std::optional<int> before;  // "TargetValue" left by an earlier choice, or absent
    int level;
    std::optional<int> after;
};
SB_PRINTABLE_CASE(ChoiceCase)

class TargetTable : public LevelPage, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(TargetTable, ChoosingALevelLeavesItsTargetAndLevel) {
    if (GetParam().before) PlayerPrefs::SetInt("TargetValue", *GetParam().before);
    Open("LevelSelection");
    // Drops the sounds made while opening, so that only the click of the press is counted.
    ForgetCues();
    Press("Level" + std::to_string(GetParam().level));
    EXPECT_EQ(StoredTarget(), GetParam().after);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), GetParam().level);
    EXPECT_EQ(Sounds("Button_Click"), 1);
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Loading");
}

constexpr std::optional<int> kAbsent = std::nullopt;

// The second group goes both ways: level 15 raises a stored 1 to 4, and level 1 lowers a stored 4
// to 1.
INSTANTIATE_TEST_SUITE_P(
    Levels, TargetTable,
    ::testing::Values(
        // A fresh store: every level writes its own count...
        ChoiceCase{kAbsent, 1, 1}, ChoiceCase{kAbsent, 2, 1}, ChoiceCase{kAbsent, 3, 1}, ChoiceCase{kAbsent, 4, 1},
        ChoiceCase{kAbsent, 5, 1}, ChoiceCase{kAbsent, 6, 2}, ChoiceCase{kAbsent, 7, 2}, ChoiceCase{kAbsent, 8, 2},
        ChoiceCase{kAbsent, 9, 2}, ChoiceCase{kAbsent, 10, 3}, ChoiceCase{kAbsent, 11, 3}, ChoiceCase{kAbsent, 12, 3},
        ChoiceCase{kAbsent, 13, 3}, ChoiceCase{kAbsent, 14, 4}, ChoiceCase{kAbsent, 15, 4},
        // ...whatever an earlier choice wrote.
        ChoiceCase{4, 5, 1}, ChoiceCase{1, 9, 2}, ChoiceCase{1, 13, 3}, ChoiceCase{1, 15, 4}, ChoiceCase{4, 1, 1},
        ChoiceCase{1, 14, 4}, ChoiceCase{3, 6, 2}), ::sb::testing::CaseName{});

// Walks through all levels on one open page. No frame runs between the choices, so the page is not
// replaced by the next scene, and each choice overwrites the target of the one before.
TEST_F(LevelPage, InOrderTheLevelsAskForOneToFourTargets) {
    const int expected[] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4};
    Open("LevelSelection");
    for (int level = 1; level <= 15; ++level) {
        Page().LoadScene(level);
        EXPECT_EQ(PlayerPrefs::GetInt("TargetValue"), expected[level - 1]) << "level " << level;
    }
}

// With neither key in the store, opening the page writes both.
TEST_F(LevelPage, AFirstVisitStartsAtLevelOne) {
    Open("LevelSelection");
    EXPECT_EQ(PlayerPrefs::GetInt("levelselection"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 1);
}

// The key's presence marks a returning player, so even 0 keeps level 9 from being reset to 1.
TEST_F(LevelPage, LaterVisitsLeaveTheCurrentLevel) {
    PlayerPrefs::SetInt("levelselection", 0);  // present, whatever it holds
    PlayerPrefs::SetInt("CurrentLevel", 9);
    Open("LevelSelection");
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 9);
    EXPECT_EQ(PlayerPrefs::GetInt("levelselection"), 0);
}

TEST_F(LevelPage, HasFifteenLevelButtons) {
    Open("LevelSelection");
    for (int level = 1; level <= 15; ++level) {
        GameObject& button = Object("Level" + std::to_string(level));
        EXPECT_TRUE(button.activeInHierarchy());
        EXPECT_NE(button.GetComponent<Button>(), nullptr);
    }
}

struct NavigationCase {
    const char* operation;
    const char* scene;
    int clicks;
};
SB_PRINTABLE_CASE(NavigationCase)

class Navigation : public LevelPage, public ::testing::WithParamInterface<NavigationCase> {};

TEST_P(Navigation, LeadsToItsScene) {
    Open("LevelSelection");
    ForgetCues();
    // Looks the operation up by name in the page's type and calls it without arguments, so no
    // button is involved.
    Page().Type().FindOperation(GetParam().operation)->call(Page(), {});
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, GetParam().scene);
    EXPECT_EQ(Sounds("Button_Click"), GetParam().clicks);
}

// The operation called MainMenu leads to the creature page. LevelSelection reopens the scene it
// started in, so there only the click shows that it ran. Example plays no click.
INSTANTIATE_TEST_SUITE_P(Buttons, Navigation,
                         ::testing::Values(NavigationCase{"MainMenu", "GorillaSelection", 1},
                                           NavigationCase{"LevelSelection", "LevelSelection", 1},
                                           NavigationCase{"Example", "HighScore", 0}),
                         ::sb::testing::CaseName{});

// Goes through the scene's own button, which the cases above do not touch.
TEST_F(LevelPage, TheBackButtonReturnsToTheCreaturePage) {
    Open("LevelSelection");
    Press("BackButton");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "GorillaSelection");
}

}  // namespace
}  // namespace sb
