// The preference store beside other programs: a lock at start-up, a lock during play,
// a second copy of the game, values another tool wrote, a damaged or size-limited file,
// and a game killed at any moment while it writes.
#include "platform/services/PlayerPrefs.h"

#include "platform/services/DebugLog.h"
#include "support/CaseNames.h"
#include "support/OtherProgram.h"
#include "support/StoreFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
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

using testing::OtherProgram;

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

// A write queued behind a lock that outlasts the wait at the end is named with the
// value the game showed, the file it was meant for, and what becomes of it.
TEST_F(StoreSharing, ALockThatOutlastsTheWaitAtCloseIsReportedWithKeysAndValues) {
    Seed(700);
    PlayerPrefs::Open(path_);
    OtherProgram other(path_);
    ASSERT_TRUE(other.Run("BEGIN EXCLUSIVE"));
    PlayerPrefs::AddInt("TotalCoins", 20000);
    PlayerPrefs::SetFloat("SetVolume", 0.f);
    PlayerPrefs::DeleteKey("CarIndex");
    PlayerPrefs::Close(50ms);
    EXPECT_TRUE(LoggedContaining("Preference store " + path_ + " could not save before the game ended (database is locked): "
                                 "\"TotalCoins\" = 20700, \"SetVolume\" = 0, the removal of \"CarIndex\". "
                                 "The file keeps what it held before; these changes are lost"))
        << ::testing::PrintToString(Debug::Captured());
    ASSERT_TRUE(other.Run("COMMIT"));
    EXPECT_EQ(other.Stored("TotalCoins"), "700");
}

// The first copy of the game in a process of its own: it opens the store and, when told,
// wins a level (1000 coins, one more on the rate-us counter), picks creature 3, and ends.
class FirstCopy {
public:
    explicit FirstCopy(const std::string& path) {
        if (pipe(toChild_) != 0 || pipe(toParent_) != 0) return;
        child_ = fork();
        if (child_ == 0) {
            PlayerPrefs::Open(path);
            char word = 'o';
            if (write(toParent_[1], &word, 1) != 1 || read(toChild_[0], &word, 1) != 1) _exit(3);
            PlayerPrefs::AddInt("TotalCoins", 1000);
            PlayerPrefs::AddInt("Count", 1);
            PlayerPrefs::SetInt("CarIndex", 3);
            PlayerPrefs::Close();
            _exit(PlayerPrefs::Path() == ":memory:" ? 0 : 4);
        }
        // The child's ends go, so a child that dies early reads as an end, not a wait.
        CloseEnd(toChild_[0]);
        CloseEnd(toParent_[1]);
        char word = 0;
        opened_ = read(toParent_[0], &word, 1) == 1;
    }
    ~FirstCopy() {
        if (child_ > 0 && !ended_) End();
        for (int* fd : {&toChild_[0], &toChild_[1], &toParent_[0], &toParent_[1]}) CloseEnd(*fd);
    }
    bool Opened() const { return opened_; }
    bool End() {
        ended_ = true;
        int status = -1;
        return write(toChild_[1], "e", 1) == 1 && waitpid(child_, &status, 0) == child_ && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }

private:
    static void CloseEnd(int& fd) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
    int toChild_[2] = {-1, -1};
    int toParent_[2] = {-1, -1};
    pid_t child_ = -1;
    bool opened_ = false;
    bool ended_ = false;
};

TEST_F(StoreSharing, ASecondCopyTakesTheStoreOverWhenTheFirstEndsAndAddsWhatItEarned) {
    Seed(1000);
    FirstCopy first(path_);
    ASSERT_TRUE(first.Opened());
    PlayerPrefs::Open(path_);
    EXPECT_EQ(PlayerPrefs::Path(), ":memory:");
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1000);  // the saved values are shown
    const std::vector<std::string> logged = Debug::Captured();
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& l) { return l.find("is in use by another copy of the game") != std::string::npos; }),
              1);
    EXPECT_EQ(PlayerPrefs::AddInt("TotalCoins", 5000), 6000);
    PlayerPrefs::AddInt("Count", 1);
    PlayerPrefs::SetFloat("SetVolume", 0.f);

    ASSERT_TRUE(first.End());
    // The store is taken over a moment after the first copy let it go.
    for (int look = 0; look < 1000 && PlayerPrefs::Path() != path_; ++look) std::this_thread::sleep_for(10ms);
    ASSERT_EQ(PlayerPrefs::Path(), path_);
    EXPECT_TRUE(LoggedContaining("is free again: this copy saves to it now"));

    OtherProgram file(path_);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 7000);  // 1000 saved + 1000 by the first + 5000 here
    EXPECT_EQ(file.Stored("TotalCoins"), "7000");
    EXPECT_EQ(file.Stored("Count"), "2");     // one win each
    EXPECT_EQ(file.Stored("CarIndex"), "3");  // the first copy's own change stays
    EXPECT_EQ(file.Stored("SetVolume"), "0.0");
    PlayerPrefs::AddInt("TotalCoins", 500);  // earned after the takeover: saved at once
    EXPECT_EQ(file.Stored("TotalCoins"), "7500");
    EXPECT_FALSE(LoggedContaining("could not save"));
}

TEST_F(StoreSharing, ASecondCopyThatEndsFirstSaysWhatItCouldNotSave) {
    Seed(1000);
    FirstCopy first(path_);
    ASSERT_TRUE(first.Opened());
    PlayerPrefs::Open(path_);
    PlayerPrefs::AddInt("TotalCoins", 5000);
    PlayerPrefs::SetInt("GorillaMat", 2);
    PlayerPrefs::Close(50ms);
    EXPECT_TRUE(LoggedContaining("Preference store " + path_ + " could not save before the game ended (in use by another "
                                 "copy of the game): \"GorillaMat\" = 2, \"TotalCoins\" +5000 (6000 in this copy). "
                                 "The file keeps what it held before; these changes are lost"))
        << ::testing::PrintToString(Debug::Captured());
    ASSERT_TRUE(first.End());
    EXPECT_EQ(OtherProgram(path_).Stored("TotalCoins"), "2000");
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

// A row another tool wrote that is not what its type says.
struct UnreadableCase {
    const char* name;
    const char* row;    // (key, type, value)
    const char* found;  // how the warning describes it
};
SB_PRINTABLE_CASE(UnreadableCase)

class UnreadableRow : public StoreSharing, public ::testing::WithParamInterface<UnreadableCase> {};

// Reported once, with the key and what was found; present (so no first-run block takes it
// for absent), read as the caller's default, and left in the file until the key is written.
TEST_P(UnreadableRow, IsReportedOnceAndKeptUntilTheKeyIsWritten) {
    const UnreadableCase& c = GetParam();
    Seed(0);
    OtherProgram other(path_);
    ASSERT_TRUE(other.Run(("INSERT OR REPLACE INTO prefs VALUES" + std::string(c.row)).c_str()));
    const std::string before = other.Text("SELECT quote(type) || ' ' || quote(value) FROM prefs WHERE key = 'TotalCoins'");
    PlayerPrefs::Open(path_);
    const std::string warning = "Preference store " + path_ + ": \"TotalCoins\" holds " + c.found +
                                "; it reads as the default and stays in the file until the game writes \"TotalCoins\"";
    EXPECT_EQ(Debug::Captured(), std::vector<std::string>{warning});
    EXPECT_TRUE(PlayerPrefs::HasKey("TotalCoins"));
    EXPECT_EQ(PlayerPrefs::TypeOf("TotalCoins"), PrefType::None);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("TotalCoins", "none"), "none");
    PlayerPrefs::SetInt("Count", 1);  // other writes leave the row alone
    PlayerPrefs::Close();
    EXPECT_EQ(other.Text("SELECT quote(type) || ' ' || quote(value) FROM prefs WHERE key = 'TotalCoins'"), before);

    PlayerPrefs::Open(path_);
    EXPECT_EQ(PlayerPrefs::AddInt("TotalCoins", 1000), 1000);  // the player's own win writes it
    PlayerPrefs::Close();
    Debug::ClearCaptured();
    PlayerPrefs::Open(path_);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1000);
    EXPECT_TRUE(Debug::Captured().empty()) << ::testing::PrintToString(Debug::Captured());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableRow,
    ::testing::Values(
        UnreadableCase{"text_for_a_count", "('TotalCoins', 1, 'lots')", "the text \"lots\", where an int is kept"},
        UnreadableCase{"text_of_a_negative_count", "('TotalCoins', 1, '-5')", "the text \"-5\", where an int is kept"},
        UnreadableCase{"blob_for_a_count", "('TotalCoins', 1, x'00ff10')", "a blob of 3 bytes, where an int is kept"},
        UnreadableCase{"no_value", "('TotalCoins', 1, NULL)", "no value (NULL), where an int is kept"},
        UnreadableCase{"fraction_for_a_count", "('TotalCoins', 1, 12.5)", "the number 12.5, where an int is kept"},
        UnreadableCase{"unknown_type", "('TotalCoins', 7, 1200)", "the whole number 1200, of an unknown type (7)"},
        UnreadableCase{"type_as_text", "('TotalCoins', 'int', 1200)", "the whole number 1200, of an unknown type (int)"},
        UnreadableCase{"number_for_a_text", "('TotalCoins', 3, 1200)", "the whole number 1200, where a string is kept"}),
    testing::CaseName{});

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
