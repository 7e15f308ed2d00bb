// A fresh folder for a store file in every test, removed afterwards; the store starts
// closed (in memory) and the log empty.  A test can play a game that is killed.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/services/DebugLog.h"
#include "platform/services/PlayerPrefs.h"

namespace sb::testing {

class StoreFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = (dir_ / "prefs.db").string();
        PlayerPrefs::Close();
        Debug::ClearCaptured();
    }
    void TearDown() override {
        PlayerPrefs::Close();
        std::filesystem::remove_all(dir_);
    }

    // Runs `game` in a child process that ends the moment it returns: no Close, no
    // destructors, as if the game were killed there.  `game` returns the child's exit code;
    // anything but 0, or a child ended by a signal, fails the test.
    static void PlayThenKill(const std::function<int()>& game) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) _exit(game());
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
        ASSERT_EQ(WEXITSTATUS(status), 0);
    }

    std::filesystem::path dir_;
    std::string path_;
};

}  // namespace sb::testing
