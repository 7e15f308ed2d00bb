// Every reader of a file named from outside the program (content files, replays,
// scripts, songs, the font) refuses what is not a regular file at once, with the reason.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "platform/audio/SongFile.h"
#include "platform/console/ScriptRunner.h"
#include "platform/render/FontAtlas.h"
#include "platform/replay/ReplayFile.h"
#include "scenes/DataFile.h"
#include "support/CaseNames.h"
#include "support/EngineFixture.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

// What a reader said about the file: its error line, empty when it read it.
using Reader = std::function<std::string(const std::string& path)>;

// The name becomes part of the case's FIFO file name, so two readers must not share one.
struct ReaderCase {
    const char* name;
    Reader read;
};
SB_PRINTABLE_CASE(ReaderCase)

std::string ReadAsDataFile(const std::string& path) {
    // Only the first problem is passed on, so that one must hold both the path and the reason.
    const DataFile data = ReadDataFile(path, "level file");
    return data.problems.empty() ? std::string() : data.problems.front();
}

std::string ReadAsReplay(const std::string& path) { return replay::ReadFile(path, "test").error; }

// The runner reports through a stream, so whatever it wrote there is returned as the error.
std::string ReadAsScript(const std::string& path) {
    console::Host host;
    std::ostringstream err;
    console::RunScriptFile(path, host, err);
    return err.str();
}

std::string ReadAsSong(const std::string& path) { return audio::LoadSong(path).error; }

std::string ReadAsFont(const std::string& path) {
    render::FontAtlas font;
    return font.Load(path) ? std::string() : font.Error();
}

class OutsideFile : public testing::GameTest, public ::testing::WithParamInterface<ReaderCase> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        fifo_ = fs::path(::testing::TempDir()) / ("sb-outside-" + std::string(GetParam().name) + ".fifo");
        // A run that was cut short may have left its FIFO behind, and mkfifo fails when the path
        // exists.
        fs::remove(fifo_);
        ASSERT_EQ(::mkfifo(fifo_.c_str(), 0600), 0);
    }
    void TearDown() override {
        fs::remove(fifo_);
        GameTest::TearDown();
    }
    // Looks for the path and the reason as pieces, so each reader may word the rest of its line in
    // its own way.
    static void ExpectRefused(const std::string& said, const std::string& path, const std::string& why) {
        EXPECT_NE(said.find(path), std::string::npos) << said;
        EXPECT_NE(said.find(why), std::string::npos) << said;
    }
    fs::path fifo_;
};

// /dev/zero never ends: a reader that first read to the end of the file would not come back.
TEST_P(OutsideFile, ADeviceIsRefusedBeforeAByteIsRead) {
    ExpectRefused(GetParam().read("/dev/zero"), "/dev/zero", "not a regular file (a character device)");
}

// Opening a FIFO for reading normally blocks until something opens it for writing. Nothing does
// here, so a reader that opens before it checks the type hangs instead of failing.
TEST_P(OutsideFile, AFifoIsRefusedWithoutWaitingForAWriter) {
    ExpectRefused(GetParam().read(fifo_), fifo_, "not a regular file (a FIFO)");
}

TEST_P(OutsideFile, AFolderIsRefused) {
    ExpectRefused(GetParam().read(::testing::TempDir()), ::testing::TempDir(), "not a regular file (a folder)");
}

INSTANTIATE_TEST_SUITE_P(Readers, OutsideFile,
                         ::testing::Values(ReaderCase{"ContentFile", ReadAsDataFile}, ReaderCase{"Replay", ReadAsReplay},
                                           ReaderCase{"Script", ReadAsScript}, ReaderCase{"Song", ReadAsSong},
                                           ReaderCase{"Font", ReadAsFont}),
                         ::sb::testing::CaseName{});

}  // namespace
}  // namespace sb
