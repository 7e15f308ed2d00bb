/*
 * Checks that ReadBoundedFile gives back a regular file of up to a given number of bytes, and
 * refuses larger files, missing ones and other kinds of path with a worded reason. Each case makes
 * its path in a fresh folder, and one test body reads it. Whether the case names an expected size
 * decides if text or an error must come back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/services/BoundedFile.h"
#include "support/CaseNames.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

// The refusal for a file one byte over spells this number out, so the expected message changes
// with it.
constexpr std::size_t kLimit = 1000;

// Makes the file a case reads, in a folder of its own; returns its path.
using MakeFile = std::function<std::string(const fs::path& folder)>;

// The unnamed stream closes at the end of its statement, so the whole file is on disk before the
// path is returned.
std::string Written(const fs::path& folder, std::size_t bytes) {
    const fs::path path = folder / "file";
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
    return path;
}

struct ReadCase {
    const char* name;
    MakeFile make;
    // Zero is a set value: an empty file is read successfully as empty text, which is not the same
    // as a refusal.
    std::optional<std::size_t> readBytes;  // unset: refused
    const char* error;
};
SB_PRINTABLE_CASE(ReadCase)

class BoundedFile : public ::testing::TestWithParam<ReadCase> {
protected:
    void SetUp() override {
        folder_ = fs::path(::testing::TempDir()) / ("sb-bounded-" + std::string(GetParam().name));
        // Clears what an interrupted earlier run may have left; mkfifo, for one, fails if its path
        // already exists.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_P(BoundedFile, ReadsOnlyARegularFileWithinTheLimit) {
    const BoundedRead read = ReadBoundedFile(GetParam().make(folder_), kLimit);
    if (GetParam().readBytes) {
        ASSERT_TRUE(read.text) << read.error;
        EXPECT_EQ(read.text->size(), *GetParam().readBytes);
    } else {
        EXPECT_FALSE(read.text);
        EXPECT_EQ(read.error, GetParam().error);
    }
}

// The limit is tested on both sides, at 1000 and 1001 bytes. /dev/zero never reaches an end, so it
// has to be refused for its kind and not by reading until the limit.
INSTANTIATE_TEST_SUITE_P(
    Files, BoundedFile,
    ::testing::Values(
        ReadCase{"Empty", [](const fs::path& f) { return Written(f, 0); }, 0, ""},
        ReadCase{"Small", [](const fs::path& f) { return Written(f, 17); }, 17, ""},
        ReadCase{"ExactlyTheLimit", [](const fs::path& f) { return Written(f, kLimit); }, kLimit, ""},
        ReadCase{"OneByteOver", [](const fs::path& f) { return Written(f, kLimit + 1); }, std::nullopt,
                 "larger than the limit of 1000 bytes"},
        ReadCase{"DevZero", [](const fs::path&) { return std::string("/dev/zero"); }, std::nullopt,
                 "not a regular file (a character device)"},
        // Opening a FIFO with no writer would wait for one forever.
        ReadCase{"Fifo",
                 [](const fs::path& f) {
                     const std::string path = f / "fifo";
                     // EXPECT and not ASSERT, because a fatal assertion returns without a value
                     // and this lambda must return the path.
                     EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
                     return path;
                 },
                 std::nullopt, "not a regular file (a FIFO)"},
        ReadCase{"Folder", [](const fs::path& f) { return f.string(); }, std::nullopt, "not a regular file (a folder)"},
        ReadCase{"Missing", [](const fs::path& f) { return (f / "none").string(); }, std::nullopt,
                 "No such file or directory"}),
    ::sb::testing::CaseName{});

}  // namespace
}  // namespace sb
