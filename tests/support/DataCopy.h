// A copy of the shipped data (templates, levels, scenes, tower-defence levels) in a folder of its own, used as the
// game's data folder for the test, so it can change a file; afterwards the source tree's
// data is read again.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "gameplay/LevelFixture.h"
#include "platform/services/DataPaths.h"
#include "scenes/TemplateFiles.h"

namespace sb::testing {

class DataCopyTest : public SandboxTest {
protected:
    void SetUp() override {
        SandboxTest::SetUp();
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "data-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        for (const char* folder : {"templates", "levels", "scenes", "towerdefense"})
            std::filesystem::copy(std::filesystem::path(SB_SOURCE_DIR) / "assets" / folder, dir_ / folder);
        DataPaths::SetDataOverride(dir_.string());
    }
    void TearDown() override {
        Application::ResetContentFailure();
        DataPaths::Reset();  // back to the source tree's data
        EXPECT_TRUE(TemplateFiles::Reload().empty());
        std::filesystem::remove_all(dir_);
        SandboxTest::TearDown();
    }
    // Replaces the first FROM in the data file RELATIVE with TO.
    void Replace(const std::string& relative, const std::string& from, const std::string& to) {
        const std::filesystem::path file = dir_ / relative;
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        ASSERT_NE(s.find(from), std::string::npos) << from;
        s.replace(s.find(from), from.size(), to);
        std::ofstream(file) << s;
    }
    std::filesystem::path dir_;
};

}  // namespace sb::testing
