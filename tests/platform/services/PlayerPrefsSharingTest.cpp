// The preference store beside other programs: a lock at start-up, a lock during play,
// a second copy of the game, values another tool wrote, a damaged or size-limited file,
// and a game killed at any moment while it writes.
#include "platform/services/PlayerPrefs.h"

#include "platform/services/DebugLog.h"
#include "support/StoreFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <random>
#include <thread>

namespace sb {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Another program's connection to the store file.
class OtherProgram {
public:
    explicit OtherProgram(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~OtherProgram() { sqlite3_close(db_); }
    bool Run(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    std::string Text(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        std::string text;
        sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
        if (sqlite3_step(statement) == SQLITE_ROW)
            if (const unsigned char* t = sqlite3_column_text(statement, 0)) text = reinterpret_cast<const char*>(t);
        sqlite3_finalize(statement);
        return text;
    }

private:
    sqlite3* db_ = nullptr;
};

class StoreSharing : public testing::StoreFolderTest {
protected:
    static bool LoggedContaining(const std::string& part) {
        const auto& lines = Debug::Captured();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    void Seed(int coins) {
        PlayerPrefs::Open(path_);
        PlayerPrefs::SetInt("TotalCoins", coins);
        PlayerPrefs::Close();
        Debug::ClearCaptured();
    }
};

TEST_F(StoreSharing, ALockHeldAtStartUpIsWaitedForAndTheSavedValuesLoad) {
    Seed(700);
    OtherProgram other(path_);
    ASSERT_TRUE(other.Run("BEGIN EXCLUSIVE"));
    std::thread release([&] {
        std::this_thread::sleep_for(500ms);
        other.Run("COMMIT");
    });
    PlayerPrefs::Open(path_);
    release.join();
    EXPECT_EQ(PlayerPrefs::Path(), path_);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 700);
}

TEST_F(StoreSharing, AWriteThatMeetsALockIsQueuedAndReachesTheFileInOrder) {
    PlayerPrefs::Open(path_);
    OtherProgram other(path_);
    ASSERT_TRUE(other.Run("BEGIN IMMEDIATE"));
    PlayerPrefs::SetInt("TotalCoins", 100);
    PlayerPrefs::SetInt("TotalCoins", 250);
    PlayerPrefs::DeleteKey("Level");
    EXPECT_EQ(PlayerPrefs::QueuedWrites(), 3u);      // the frame did not wait for the lock
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 250);  // and the game shows its value
    std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(other.Run("COMMIT"));
    PlayerPrefs::Close();  // waits for the queue
    EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'TotalCoins'"), "250");
    EXPECT_FALSE(LoggedContaining("could not save"));
}

TEST_F(StoreSharing, ASecondCopyOfTheGameShowsTheValuesButLeavesTheFileToTheFirst) {
    Seed(451500);
    const int first = open((path_ + ".lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(flock(first, LOCK_EX), 0);  // the first copy, as another open file
    PlayerPrefs::Open(path_);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 451500);
    EXPECT_EQ(PlayerPrefs::Path(), ":memory:");
    EXPECT_TRUE(LoggedContaining("is in use by another copy of the game")) << Debug::Captured().size();
    PlayerPrefs::SetInt("TotalCoins", 1);
    close(first);
    PlayerPrefs::Open(path_);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 451500);
}

TEST_F(StoreSharing, ANumberWiderThanACountIsHeldAtTheEndWithALine) {
    Seed(0);
    OtherProgram(path_).Run(
        "INSERT OR REPLACE INTO prefs VALUES('TotalCoins', 1, 9999999999999), ('Debt', 1, -9999999999999)");
    PlayerPrefs::Open(path_);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), INT32_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("Debt"), INT32_MIN);
    EXPECT_TRUE(LoggedContaining("\"TotalCoins\" holds 9999999999999, wider than a count; reading it as 2147483647"));
}

TEST_F(StoreSharing, AFileOneByteShortIsMovedAside) {
    PlayerPrefs::Open(path_);
    for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("Key" + std::to_string(i), std::string(100, 'x'));
    PlayerPrefs::Close();
    OtherProgram(path_).Run("PRAGMA wal_checkpoint(TRUNCATE)");
    fs::resize_file(path_, fs::file_size(path_) - 1);
    PlayerPrefs::Open(path_);
    EXPECT_TRUE(fs::exists(path_ + ".corrupt"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Key0"));
    EXPECT_EQ(PlayerPrefs::Path(), path_);
}

// Under a file-size limit the write fails and says so; the game goes on.
TEST_F(StoreSharing, AFileSizeLimitFailsTheWriteWithoutEndingTheGame) {
    ASSERT_NO_FATAL_FAILURE(PlayThenKill([&] {
        PlayerPrefs::Open(path_);
        const rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        PlayerPrefs::SetString("Big", std::string(1 << 20, 'x'));
        return LoggedContaining("could not save \"Big\"") && PlayerPrefs::GetString("Big").size() == (1u << 20) ? 0 : 3;
    }));
}

// A child writes rewards and reports each one once SetInt returns; it is killed at a
// random moment.  Every reported value must be on disk in a sound file.
TEST_F(StoreSharing, AKillAtAnyMomentLosesNoReportedWrite) {
    std::mt19937 random(12345);
    int reported = 0;
    for (int round = 0; round < 25; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            PlayerPrefs::Open(path_);
            for (int coins = PlayerPrefs::GetInt("TotalCoins") + 1;; ++coins) {
                PlayerPrefs::SetInt("TotalCoins", coins);
                PlayerPrefs::SetString("LastReward", std::to_string(coins));
                if (write(pipeEnds[1], &coins, sizeof coins) != sizeof coins) _exit(4);
            }
        }
        close(pipeEnds[1]);
        int value = 0;
        // Writing has begun (however slow the start); the kill lands somewhere after.
        if (read(pipeEnds[0], &value, sizeof value) == sizeof value) reported = value;
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
        kill(child, SIGKILL);
        while (read(pipeEnds[0], &value, sizeof value) == sizeof value) reported = value;
        close(pipeEnds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        OtherProgram check(path_);
        ASSERT_EQ(check.Text("PRAGMA integrity_check"), "ok") << "round " << round;
        PlayerPrefs::Open(path_);
        ASSERT_GE(PlayerPrefs::GetInt("TotalCoins"), reported) << "round " << round;
        PlayerPrefs::Close();
    }
    EXPECT_GE(reported, 25);  // every round wrote at least once
}

}  // namespace
}  // namespace sb
