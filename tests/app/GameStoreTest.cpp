// The game as a program beside its store file: another program's lock on the file while
// the game writes (it must end cleanly with every coin saved), and a row another tool
// wrote that the game cannot read (it must not be taken for an absent key).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/PlayerPrefs.h"
#include "support/CaseNames.h"
#include "support/OtherProgram.h"
#include "support/StoreFolder.h"

namespace sb {
namespace {

using namespace std::chrono_literals;
using testing::OtherProgram;

struct Ended {
    int status = -1;
    std::string err;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether a copy of the game holds the store (the lock beside the file).
bool GameHolds(const std::string& path) {
    const int fd = open((path + ".lock").c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
    return held;
}

class GameStore : public testing::StoreFolderTest {
protected:
    // Starts the game headless on the store; `meanwhile` runs while it plays.
    Ended Play(const std::vector<std::string>& options, const std::function<void()>& meanwhile = [] {}) {
        std::vector<std::string> args{SB_GAME_BINARY, "--headless", "--prefs", path_};
        args.insert(args.end(), options.begin(), options.end());
        const std::string errPath = (dir_ / "stderr.txt").string();
        const pid_t child = fork();
        if (child == 0) {
            const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int out = open("/dev/null", O_WRONLY);
            dup2(err, 2);
            dup2(out, 1);
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        meanwhile();
        Ended ended;
        waitpid(child, &ended.status, 0);
        ended.err = ReadFile(errPath);
        return ended;
    }
    std::string Script(const std::string& lines) {
        const std::string path = (dir_ / "play.sb").string();
        std::ofstream(path) << lines;
        return path;
    }
    void Seed() {
        PlayerPrefs::Open(path_);
        PlayerPrefs::SetInt("TotalCoins", 500);
        PlayerPrefs::Close();
    }
};

// The lock is taken before the game starts and let go `lockMs` after the game holds the
// store.  In WAL mode the game opens at once and its writes meet the lock; in rollback
// mode the lock keeps even reading out, so the game's start waits for it.
struct LockCase {
    const char* name;
    int lockMs;
    bool rollback;
};
SB_PRINTABLE_CASE(LockCase)

class AnotherProgramsLock : public GameStore, public ::testing::WithParamInterface<LockCase> {};

TEST_P(AnotherProgramsLock, EndsCleanlyWithEveryCoinSaved) {
    const LockCase& c = GetParam();
    Seed();
    OtherProgram other(path_);
    if (c.rollback) {
        ASSERT_TRUE(other.Run("PRAGMA journal_mode=DELETE"));
    }
    ASSERT_TRUE(other.Run("BEGIN EXCLUSIVE"));
    const Ended ended = Play({"--script", Script("prefs set int TotalCoins 20000\nprefs set int Count 3\n")}, [&] {
        for (int i = 0; i < 1000 && !GameHolds(path_); ++i) std::this_thread::sleep_for(5ms);
        std::this_thread::sleep_for(std::chrono::milliseconds(c.lockMs));
        other.Run("COMMIT");
    });
    ASSERT_TRUE(WIFEXITED(ended.status)) << "signal " << WTERMSIG(ended.status) << "\n" << ended.err;
    EXPECT_EQ(WEXITSTATUS(ended.status), 0) << ended.err;
    EXPECT_EQ(ended.err.find("terminate"), std::string::npos) << ended.err;
    EXPECT_EQ(ended.err.find("could not save"), std::string::npos) << ended.err;
    EXPECT_EQ(other.Stored("TotalCoins"), "20000") << ended.err;
    EXPECT_EQ(other.Stored("Count"), "3");
}

INSTANTIATE_TEST_SUITE_P(Cases, AnotherProgramsLock,
                         ::testing::Values(LockCase{"wal_half_a_second", 500, false},
                                           LockCase{"rollback_half_a_second", 500, true},
                                           LockCase{"wal_five_seconds", 5000, false}),
                         testing::CaseName{});

// A guard that another tool rewrote with a type of its own is still there: the main
// menu's first-run block does not run again and reset the player's coins to 1000.
TEST_F(GameStore, AnUnreadableGuardStillGuardsTheCoins) {
    PlayerPrefs::Open(path_);
    PlayerPrefs::SetInt("SetPlayerPref", 0);
    PlayerPrefs::SetInt("TotalCoins", 45000);
    PlayerPrefs::Close();
    OtherProgram other(path_);
    ASSERT_TRUE(other.Run("UPDATE prefs SET type = 9 WHERE key = 'SetPlayerPref'"));
    const Ended ended = Play({"--scene", "MainMenu", "--frames", "5"});
    EXPECT_EQ(WEXITSTATUS(ended.status), 0) << ended.err;
    EXPECT_EQ(other.Stored("TotalCoins"), "45000");
    EXPECT_EQ(other.Text("SELECT type FROM prefs WHERE key = 'SetPlayerPref'"), "9");
    EXPECT_NE(ended.err.find("\"SetPlayerPref\" holds the whole number 0, of an unknown type (9)"), std::string::npos)
        << ended.err;
}

}  // namespace
}  // namespace sb
