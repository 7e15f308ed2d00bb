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

// A copy of the game started on the store, and where its stderr goes.
struct Running {
    pid_t pid = -1;
    std::string errPath;
};

class GameStore : public testing::StoreFolderTest {
protected:
    // Starts the game headless on the store; `name` tells its stderr file from another's.
    Running Start(const std::vector<std::string>& options, const std::string& name = "game") {
        std::vector<std::string> args{SB_GAME_BINARY, "--headless", "--prefs", path_};
        args.insert(args.end(), options.begin(), options.end());
        Running game{-1, (dir_ / (name + ".stderr")).string()};
        game.pid = fork();
        if (game.pid == 0) {
            const int err = open(game.errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int out = open("/dev/null", O_WRONLY);
            dup2(err, 2);
            dup2(out, 1);
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        return game;
    }
    static Ended Wait(const Running& game) {
        Ended ended;
        waitpid(game.pid, &ended.status, 0);
        ended.err = ReadFile(game.errPath);
        return ended;
    }
    // Plays the game to its end; `meanwhile` runs while it plays.
    Ended Play(const std::vector<std::string>& options, const std::function<void()>& meanwhile = [] {}) {
        const Running game = Start(options);
        meanwhile();
        return Wait(game);
    }
    // Waits (a bounded while) until the game's stderr says `text`.
    static bool Says(const Running& game, const std::string& text) {
        for (int look = 0; look < 2000; ++look) {
            if (ReadFile(game.errPath).find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }
    std::string Script(const std::string& lines) {
        const std::string path = (dir_ / "play.sb").string();
        std::ofstream(path) << lines;
        return path;
    }
    void Seed(int coins = 500) {
        PlayerPrefs::Open(path_);
        PlayerPrefs::SetInt("SetPlayerPref", 0);
        PlayerPrefs::SetInt("TotalCoins", coins);
        PlayerPrefs::Close();
    }
    // A main menu where the player watches `videos` coin videos (500 coins each).
    std::string CoinVideos(int videos, const std::string& name) {
        std::string lines = "load MainMenu\nframes 2\n";
        for (int i = 0; i < videos; ++i) lines += "call AdsManager.ShowRewardedVideo Coins\nframes 1\n";
        const std::string path = (dir_ / (name + ".sb")).string();
        std::ofstream(path) << lines;
        return path;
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

// The first copy's last coins wait behind another program's lock as it ends, so it still
// holds the store when a second copy starts, earns 5000 coins and ends too.  Once the lock
// goes, the first copy saves and ends, and the second takes the store over and adds its
// coins: none are lost.
TEST_F(GameStore, TwoCopiesOfTheGameLoseNoCoin) {
    Seed(1000);
    OtherProgram other(path_);
    ASSERT_TRUE(other.Run("BEGIN EXCLUSIVE"));
    const Running first = Start({"--script", CoinVideos(1, "first")}, "first");
    for (int look = 0; look < 1000 && !GameHolds(path_); ++look) std::this_thread::sleep_for(5ms);
    const Running second = Start({"--script", CoinVideos(10, "second")}, "second");
    EXPECT_TRUE(Says(second, "is in use by another copy of the game; waiting up to"));
    other.Run("COMMIT");
    for (const Running* game : {&first, &second}) {
        const Ended ended = Wait(*game);
        ASSERT_TRUE(WIFEXITED(ended.status)) << "signal " << WTERMSIG(ended.status) << "\n" << ended.err;
        EXPECT_EQ(WEXITSTATUS(ended.status), 0) << ended.err;
        EXPECT_EQ(ended.err.find("could not save"), std::string::npos) << ended.err;
    }
    EXPECT_EQ(other.Stored("TotalCoins"), "6500");  // 1000 + 500 by the first + 5000 by the second
}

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
