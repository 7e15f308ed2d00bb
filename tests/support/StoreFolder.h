// A fresh folder for a store file in every test, removed afterwards; the store starts
// closed (in memory) and the log empty.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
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

    std::filesystem::path dir_;
    std::string path_;
};

}  // namespace sb::testing
