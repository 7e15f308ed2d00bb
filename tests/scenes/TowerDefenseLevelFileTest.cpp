// The tower-defence level file: the shipped one gives each level scene its map, waves and
// purse; a bad level says file, line, entry and what it expected, and is left out.
#include <gtest/gtest.h>

#include "platform/services/DebugLog.h"
#include "scenes/TowerDefenseLevelFile.h"
#include "support/CaseNames.h"

namespace sb {
namespace {

// A label handed to the parser along with the text; it comes back at the front of each problem.
const std::string kFile = "td-levels.json";

// Pins chosen values of the shipped file, so a change to its level order, first wave list, map row
// or lives has to be made here as well.
TEST(TowerDefenseLevelFile, TheShippedFileGivesEveryLevelScenePlayableContent) {
    // The path is joined from adjacent literals, so `SB_SOURCE_DIR` has to be defined as a quoted
    // string.
    const TowerDefenseLevelFile file = ReadTowerDefenseLevels(SB_SOURCE_DIR "/assets/towerdefense/levels.json");
    EXPECT_TRUE(file.problems.empty());
    // Stops the test on a wrong count, since the lines below index levels 0 and 2.
    ASSERT_EQ(file.levels.size(), 3u);
    EXPECT_EQ(file.levels[0].first, "MainLevel");
    EXPECT_EQ(file.levels[0].second.nextLevel, "Level02");
    EXPECT_EQ(file.levels[0].second.waves.size(), 6u);
    EXPECT_EQ(file.levels[0].second.map[1], "S........##");
    EXPECT_EQ(file.levels[2].second.startLives, 10);
}

// The purse and what completing a level does keep their defaults when the file leaves them out.
TEST(TowerDefenseLevelFile, ALevelMayLeaveOutItsPurseAndWhatFollows) {
    // The text gives only scene, waves and map, so the four other settings must come from the
    // defaults.
    const TowerDefenseLevelFile file = ParseTowerDefenseLevels(
        R"({"levels": [{"scene": "A", "waves": [{"enemy": "TDEnemy", "count": 2, "rate": 0.5}], "map": ["S.E"]}]})", kFile);
    // The message is evaluated only when the check fails, which is when `front()` has an entry to
    // return.
    ASSERT_TRUE(file.problems.empty()) << file.problems.front();
    ASSERT_EQ(file.levels.size(), 1u);
    const TowerDefenseLevel& level = file.levels[0].second;
    // Comparing with a freshly made level instead of written numbers lets the defaults change
    // without touching this test.
    const TowerDefenseLevel defaults;
    EXPECT_EQ(level.startMoney, defaults.startMoney);
    EXPECT_EQ(level.startLives, defaults.startLives);
    EXPECT_EQ(level.levelToUnlock, defaults.levelToUnlock);
    EXPECT_EQ(level.nextLevel, "");
    ASSERT_EQ(level.waves.size(), 1u);
    EXPECT_EQ(level.waves[0].enemy.name, "TDEnemy");
    EXPECT_EQ(level.waves[0].count, 2);
    EXPECT_FLOAT_EQ(level.waves[0].rate, 0.5f);
}

// One faulty level and the problem it must cause; `where` and `complaint` are joined into the
// exact expected text, so rewording a message means editing its cases.
struct BadLevelCase {
    const char* name;
    const char* json;  // the second level, on line 2
    // The path to the faulty entry, counted from 0: `levels[1].waves[0]` is the first wave of the
    // second level.
    const char* where;
    const char* complaint;
};
SB_PRINTABLE_CASE(BadLevelCase)

class BadTowerDefenseLevel : public ::testing::TestWithParam<BadLevelCase> {};

// Puts a good level before the faulty one, which shows that a refused level does not take its
// neighbours with it.
TEST_P(BadTowerDefenseLevel, SaysFileLineEntryAndWhatItExpectedAndKeepsTheSoundLevel) {
    Debug::ClearCaptured();
    const std::string sound = R"({"scene": "A", "waves": [{"enemy": "TDEnemy", "count": 1, "rate": 1}], "map": ["S.E"]})";
    const TowerDefenseLevelFile file =
        ParseTowerDefenseLevels("{\"levels\": [" + sound + ",\n" + GetParam().json + "]}", kFile);
    // Exactly one problem is allowed per case, so a level is reported once even when more than one
    // thing is wrong with it.
    ASSERT_EQ(file.problems.size(), 1u);
    // For `HalfAWave` this makes `td-levels.json:2: levels[1].waves[0]: expected a value that fits
    // "count", got 1.5`.
    EXPECT_EQ(file.problems[0], kFile + ":2: " + GetParam().where + ": " + GetParam().complaint);
    ASSERT_EQ(file.levels.size(), 1u);
    EXPECT_EQ(file.levels[0].first, "A");
}

// `NoScene` lacks waves too, yet only the scene is reported. `NoWavesKey` and `NoWaves` differ: a
// missing key is named as missing, while an empty list gets the complaint about what a wave list
// holds. A misspelt key is refused rather than ignored, and a count of 1.5 is refused rather than
// rounded. `RowNotAString` is reported at the level because the value does not fit its key,
// whereas `NoStart` and `RowTooLong` have a list of strings and are reported at `levels[1].map`.
INSTANTIATE_TEST_SUITE_P(
    Level, BadTowerDefenseLevel,
    ::testing::Values(
        BadLevelCase{"NoScene", R"({"map": ["S.E"]})", "levels[1]",
                     "expected \"scene\" (a record gives every one of scene, startMoney, startLives, nextLevel, "
                     "levelToUnlock, waves, map)"},
        BadLevelCase{"MisspeltKey", R"({"scene": "B", "startlives": 5, "waves": [{"enemy": "TDEnemy", "count": 1, "rate": 1}], "map": ["S.E"]})", "levels[1]",
                     "expected one of scene, startMoney, startLives, nextLevel, levelToUnlock, waves, map; got "
                     "\"startlives\""},
        BadLevelCase{"NoWavesKey", R"({"scene": "B", "map": ["S.E"]})", "levels[1]",
                     "expected \"waves\" (a record gives every one of scene, startMoney, startLives, nextLevel, "
                     "levelToUnlock, waves, map)"},
        BadLevelCase{"WaveWithoutRate", R"({"scene": "B", "waves": [{"enemy": "TDEnemy", "count": 1}], "map": ["S.E"]})",
                     "levels[1].waves[0]", "expected \"rate\" (a record gives every one of enemy, count, rate)"},
        BadLevelCase{"HalfAWave", R"({"scene": "B", "waves": [{"enemy": "TDEnemy", "count": 1.5, "rate": 1}], "map": ["S.E"]})",
                     "levels[1].waves[0]", "expected a value that fits \"count\", got 1.5"},
        BadLevelCase{"NoStart", R"({"scene": "B", "map": ["#.E"], "waves": []})", "levels[1].map",
                     "expected an 'S' (where enemies come in)"},
        BadLevelCase{"RowNotAString", R"({"scene": "B", "waves": [{"enemy": "TDEnemy", "count": 1, "rate": 1}], "map": ["S.E", 7]})", "levels[1]",
                     "expected a value that fits \"map\", got [\"S.E\", 7]"},
        BadLevelCase{"RowTooLong", R"({"scene": "B", "waves": [{"enemy": "TDEnemy", "count": 1, "rate": 1}], "map": ["S.E", "#################################################################"]})", "levels[1].map",
                     "expected each row as a string of at most 64 characters"},
        BadLevelCase{"NoWaves", R"({"scene": "B", "map": ["S.E"], "waves": []})", "levels[1]",
                     "expected \"waves\" as a list of { \"enemy\", \"count\", \"rate\" }"},
        BadLevelCase{"UnknownEnemy", R"({"scene": "B", "map": ["S.E"], "waves": [{"enemy": "Dragon", "count": 1, "rate": 1}]})",
                     "levels[1].waves[0]", "expected \"enemy\" as the name of a template"},
        BadLevelCase{"ZeroRate", R"({"scene": "B", "map": ["S.E"], "waves": [{"enemy": "TDEnemy", "count": 1, "rate": 0}]})",
                     "levels[1].waves[0]", "expected \"rate\" as enemies per second, more than 0"},
        BadLevelCase{"NoLives", R"({"scene": "B", "startLives": 0, "waves": [{"enemy": "TDEnemy", "count": 1, "rate": 1}], "map": ["S.E"]})", "levels[1]",
                     "expected \"startLives\" as a whole number from 1"}),
    testing::CaseName{});

}  // namespace
}  // namespace sb
