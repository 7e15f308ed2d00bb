// The record of won levels: a win marks the level, its panel's time left keeps
// the most ever shown; levels outside 1 to 15 record nothing.
#include "progress/LevelProgress.h"

#include <gtest/gtest.h>

#include "platform/services/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace sb {
namespace {

// Records wins and times for single levels and reads them back, both through LevelProgress and
// straight from the PlayerPrefs keys it writes, which end in the level number.
class LevelProgressTest : public testing::GameTest {};

TEST_F(LevelProgressTest, AFreshStoreHasWonNothing) {
    EXPECT_FALSE(LevelProgress::HasWon(1));
    EXPECT_EQ(LevelProgress::BestTimeLeft(1), std::nullopt);
}

TEST_F(LevelProgressTest, TheBestTimeOnlyRises) {
    LevelProgress::RecordWin(4);
    LevelProgress::RecordTimeLeft(4, 30);
    // 62.5 beats 30 and replaces it; the 12 that follows is lower and changes nothing.
    LevelProgress::RecordTimeLeft(4, 62.5f);
    LevelProgress::RecordTimeLeft(4, 12);
    EXPECT_TRUE(LevelProgress::HasWon(4));
    EXPECT_FALSE(LevelProgress::HasWon(5));
    EXPECT_EQ(LevelProgress::BestTimeLeft(4), 62.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelWon4"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("LevelBestTime4"), 62.5f);
}

TEST_F(LevelProgressTest, AWinAfterTheClockRanOutKeepsZero) {
    LevelProgress::RecordWin(7);
    // A negative time is kept as 0, which differs from the nullopt of a level with no time.
    LevelProgress::RecordTimeLeft(7, -3);
    EXPECT_EQ(LevelProgress::BestTimeLeft(7), 0.0f);
}

TEST_F(LevelProgressTest, LevelsOutsideTheRangeRecordNothing) {
    // 0 and 16 sit right beside the range and catch a bound that is off by one.
    for (int level : {0, -1, 16, 1000}) {
        LevelProgress::RecordWin(level);
        LevelProgress::RecordTimeLeft(level, 50);
        EXPECT_FALSE(LevelProgress::HasWon(level)) << level;
        EXPECT_FALSE(PlayerPrefs::HasKey("LevelWon" + std::to_string(level))) << level;
        EXPECT_FALSE(PlayerPrefs::HasKey("LevelBestTime" + std::to_string(level))) << level;
    }
}

}  // namespace
}  // namespace sb
