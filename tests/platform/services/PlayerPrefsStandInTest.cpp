// The stand-in store a watched replay plays on: the player's values are set
// aside untouched, in memory and on disk, and come back exactly when it ends.
#include <gtest/gtest.h>

#include "platform/services/PlayerPrefs.h"
#include "support/StoreFolder.h"

namespace sb {
namespace {

class PlayerPrefsStandInTest : public testing::StoreFolderTest {
protected:
    void OpenWithCoins(int coins) {
        PlayerPrefs::Open(path_);
        ASSERT_EQ(PlayerPrefs::Path(), path_);
        PlayerPrefs::SetInt("TotalCoins", coins);
        PlayerPrefs::SetString("Name", "Kong");
    }
    // What a stand-in's user does: reads nothing of the player's, writes and clears.
    static void WriteOverEverything() {
        EXPECT_TRUE(PlayerPrefs::Keys().empty());
        PlayerPrefs::SetInt("TotalCoins", 99999);
        PlayerPrefs::SetFloat("SetVolume", 0);
        PlayerPrefs::DeleteKey("Name");
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("Count", 3);
    }
};

TEST_F(PlayerPrefsStandInTest, ItsWritesNeverReachThePlayersValuesNorTheFile) {
    OpenWithCoins(1500);
    PlayerPrefs::BeginStandIn();
    EXPECT_TRUE(PlayerPrefs::InStandIn());
    WriteOverEverything();
    EXPECT_EQ(PlayerPrefs::GetInt("Count"), 3);
    PlayerPrefs::EndStandIn();

    EXPECT_FALSE(PlayerPrefs::InStandIn());
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"Name", "TotalCoins"}));
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1500);
    PlayerPrefs::Close();
    PlayerPrefs::Open(path_);
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"Name", "TotalCoins"}));
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1500);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Kong");
}

TEST_F(PlayerPrefsStandInTest, AfterItEndsWritesGoToTheFileAgain) {
    OpenWithCoins(1500);
    PlayerPrefs::BeginStandIn();
    PlayerPrefs::EndStandIn();
    PlayerPrefs::SetInt("TotalCoins", 2500);
    PlayerPrefs::Close();
    PlayerPrefs::Open(path_);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 2500);
}

TEST_F(PlayerPrefsStandInTest, AGameKilledDuringItLosesNothing) {
    ASSERT_NO_FATAL_FAILURE(PlayThenKill([&] {
        PlayerPrefs::Open(path_);
        PlayerPrefs::SetInt("TotalCoins", 2500);
        PlayerPrefs::BeginStandIn();
        PlayerPrefs::SetInt("TotalCoins", 7);
        PlayerPrefs::DeleteAll();
        return 0;  // killed while watching
    }));
    PlayerPrefs::Open(path_);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 2500);
}

// A store kept in memory only (a second copy of the game, a read-only file)
// has nothing on disk to fall back on: its values come back from the side.
TEST_F(PlayerPrefsStandInTest, AStoreInMemoryGetsItsOwnChangesBack) {
    PlayerPrefs::SetInt("TotalCoins", 1200);
    PlayerPrefs::BeginStandIn();
    WriteOverEverything();
    PlayerPrefs::EndStandIn();
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"TotalCoins"}));
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1200);
}

TEST_F(PlayerPrefsStandInTest, OpeningAnotherStoreEndsIt) {
    OpenWithCoins(1500);
    PlayerPrefs::BeginStandIn();
    PlayerPrefs::Open(path_);
    EXPECT_FALSE(PlayerPrefs::InStandIn());
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1500);
    PlayerPrefs::SetInt("TotalCoins", 1600);
    PlayerPrefs::Close();
    PlayerPrefs::Open(path_);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1600);
}

TEST_F(PlayerPrefsStandInTest, ASecondBeginKeepsThePlayersValuesAside) {
    OpenWithCoins(1500);
    PlayerPrefs::BeginStandIn();
    PlayerPrefs::SetInt("TotalCoins", 5);
    PlayerPrefs::BeginStandIn();
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 5) << "the stand-in in use goes on";
    PlayerPrefs::EndStandIn();
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1500);
    PlayerPrefs::EndStandIn();  // nothing to end
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1500);
}

}  // namespace
}  // namespace sb
