/*
 * Checks the order in which the game's data folder is looked for: the override, then the
 * environment variable, then the installed folder and the source tree. It also checks that a
 * missing folder is passed over with a warning and that a bundled font is preferred. DataPaths
 * keeps its answers between calls, so the fixture resets it around each test and after changes to
 * the environment.
 */
#include "platform/services/DataPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/DebugLog.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

class DataPathsTest : public testing::Test {
protected:
    void SetUp() override {
        // Copied into a string, because the pointer from getenv need not stay valid once the
        // variable is unset.
        if (const char* env = std::getenv("SILVERBACK_DATA")) saved_ = env;
        unsetenv("SILVERBACK_DATA");
        DataPaths::Reset();
        // The process id keeps test programs running at the same time out of each other's folder.
        folder_ = fs::temp_directory_path() / ("sb-data-" + std::to_string(getpid()));
        fs::create_directories(folder_ / "levels");
    }
    void TearDown() override {
        if (saved_) setenv("SILVERBACK_DATA", saved_->c_str(), 1);
        else unsetenv("SILVERBACK_DATA");
        // Forgets the override and any folder found during the test, so the next lookup starts
        // from the restored environment.
        DataPaths::Reset();
        fs::remove_all(folder_);
    }
    std::optional<std::string> saved_;
    fs::path folder_;
};

TEST_F(DataPathsTest, TheSourceTreeIsTheLastPlaceLooked) {
    const auto candidates = DataPaths::Candidates();
    // Stops the test before the second to last element is read from a list that may be too short.
    ASSERT_GE(candidates.size(), 2u);
    EXPECT_EQ(candidates.back().source, "source tree");
    EXPECT_EQ(candidates.back().folder, SB_SOURCE_DIR "/assets");
    EXPECT_EQ(candidates[candidates.size() - 2].source, "installed");
    EXPECT_TRUE(candidates[candidates.size() - 2].folder.ends_with("/share/silverback"));
    EXPECT_EQ(DataPaths::Asset("levels/level3.json"), SB_SOURCE_DIR "/assets/levels/level3.json");
}

TEST_F(DataPathsTest, TheEnvironmentComesBeforeTheBuiltInPlacesAndTheOptionBeforeThat) {
    setenv("SILVERBACK_DATA", folder_.c_str(), 1);
    DataPaths::Reset();
    EXPECT_EQ(DataPaths::DataFolder(), folder_.string());
    EXPECT_EQ(DataPaths::Candidates().front().source, "SILVERBACK_DATA");

    // Any folder that exists will do as the override, and SetUp has already made this one. The
    // variable is still set, so the result shows which of the two wins.
    const fs::path other = folder_ / "levels";
    DataPaths::SetDataOverride(other.string());
    EXPECT_EQ(DataPaths::DataFolder(), other.string());
    EXPECT_EQ(DataPaths::Candidates().front().source, "--data");
}

TEST_F(DataPathsTest, AFolderNamedThatIsNotThereIsAWarningAndTheLookGoesOn) {
    // Earlier lines are cleared so that the warning found below must come from this lookup.
    Debug::ClearCaptured();
    DataPaths::SetDataOverride((folder_ / "missing").string());
    EXPECT_EQ(DataPaths::DataFolder(), SB_SOURCE_DIR "/assets");
    const std::vector<std::string> lines = Debug::Captured();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("does not exist") != std::string::npos; }));
}

TEST_F(DataPathsTest, TheFontIsAFileThatExists) {
    const std::string& font = DataPaths::Font();
    ASSERT_FALSE(font.empty());
    EXPECT_TRUE(fs::is_regular_file(font));
    // A font bundled with the data comes first.
    fs::create_directories(folder_ / "fonts");
    // The copied font is whichever one was found above; what counts is its name and place under
    // the data folder.
    fs::copy_file(font, folder_ / "fonts" / "DejaVuSans.ttf");
    DataPaths::SetDataOverride(folder_.string());
    EXPECT_EQ(DataPaths::Font(), (folder_ / "fonts" / "DejaVuSans.ttf").string());
}

}  // namespace
}  // namespace sb
