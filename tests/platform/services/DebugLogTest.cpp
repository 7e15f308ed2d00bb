/*
 * Checks where a logged line ends up: on stderr if its level is high enough, in the short list of
 * recent lines, and in the longer record that scripts read. The three follow different rules, so
 * most tests change the stderr level and then look at one or two of them. The fixture silences
 * stderr first and puts the former level back, since that level is shared by the whole program.
 */
#include "platform/services/DebugLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/Recorded.h"

namespace sb::Debug {

// The names stand in the order of the enum's values, because the level is used as an index. A
// value past the end gives "Unknown" instead of reading outside the array.
const char* LevelName(Level level) {
    constexpr const char* kNames[] = {"Debug", "Info", "Warning", "Error", "Silent"};
    const auto at = static_cast<std::size_t>(level);
    return at < std::size(kNames) ? kNames[at] : "Unknown";
}
// Kept in the namespace of Level, where GoogleTest finds it by argument-dependent lookup and
// prints a name instead of a number.
void PrintTo(Level level, std::ostream* os) { *os << LevelName(level); }

}  // namespace sb::Debug

namespace sb {
namespace {

class DebugLogTest : public testing::Test {
protected:
    void SetUp() override {
        before_ = Debug::StderrLevel();
        Debug::SetStderrLevel(Debug::Level::Silent);
    }
    void TearDown() override { Debug::SetStderrLevel(before_); }
    Debug::Level before_ = Debug::Level::Warning;
};

// Stderr is silent here, yet all three lines are kept: for these levels the recent list does not
// depend on what is shown.
TEST_F(DebugLogTest, TheRecentLinesKeepTheirLevelsNewestLast) {
    Debug::Info("one");
    Debug::Warn("two");
    Debug::Error("three");
    const auto recent = Debug::Recent(3);
    ASSERT_EQ(recent.size(), 3u);
    EXPECT_EQ(recent[0].text, "one");
    EXPECT_EQ(recent[0].level, Debug::Level::Info);
    EXPECT_EQ(recent[1].level, Debug::Level::Warning);
    EXPECT_EQ(recent[2].text, "three");
    EXPECT_EQ(recent[2].level, Debug::Level::Error);
}

TEST_F(DebugLogTest, OnlyTheLastFewAreKept) {
    // Ten lines more than the list holds. Counting starts at 0, so the newest is number
    // kRecentLines + 9, and asking for 1000 yields no more than the list's size.
    for (size_t i = 0; i < Debug::kRecentLines + 10; ++i) Debug::Info("line " + std::to_string(i));
    const auto recent = Debug::Recent(1000);
    ASSERT_EQ(recent.size(), Debug::kRecentLines);
    EXPECT_EQ(recent.back().text, "line " + std::to_string(Debug::kRecentLines + 9));
}

// A debug line that does not reach stderr (no --verbose) stays out of the console's recent lines.
TEST_F(DebugLogTest, DebugLinesAreRecentOnlyWhenShown) {
    Debug::Info("marker");
    Debug::Log(Debug::Level::Debug, "hidden");
    // The hidden line would be the newest if it had been kept, so finding the marker shows that it
    // was not.
    EXPECT_EQ(Debug::Recent(1)[0].text, "marker");
    Debug::SetStderrLevel(Debug::Level::Debug);
    ::testing::internal::CaptureStderr();
    Debug::Log(Debug::Level::Debug, "shown");
    Debug::Warn("careful");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "debug: shown\nwarning: careful\n");
    // Of the last two lines the first is the older one, with "careful" after it.
    EXPECT_EQ(Debug::Recent(2)[0].text, "shown");
}

TEST_F(DebugLogTest, QuietShowsOnlyErrors) {
    Debug::SetStderrLevel(Debug::Level::Error);
    ::testing::internal::CaptureStderr();
    Debug::Info("chatter");
    Debug::Warn("careful");
    Debug::Error("broken");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "error: broken\n");
}

TEST_F(DebugLogTest, ControlBytesReachTheTerminalEscaped) {
    Debug::SetStderrLevel(Debug::Level::Warning);
    ::testing::internal::CaptureStderr();
    // The escape byte and the delete byte each become four visible characters on stderr, so a
    // logged key cannot move the cursor or clear the screen.
    Debug::Warn("key \x1b[2J\x7f ok");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "warning: key \\x1b[2J\\x7f ok\n");
    EXPECT_EQ(Debug::Captured().back(), "key \x1b[2J\x7f ok") << "scripts still read the line as it was";
}

// What scripts read with `expect log` does not depend on what reaches stderr (--quiet,
// --verbose, or nothing at all): every line, debug lines too.
class WhatScriptsSee : public DebugLogTest, public ::testing::WithParamInterface<Debug::Level> {};

// Runs once for each level. The captured stderr text is thrown away, as only the record matters
// here; it must hold the same five lines in order, even when the level is Silent.
TEST_P(WhatScriptsSee, EveryGameLineWhateverReachesStderr) {
    Debug::SetStderrLevel(GetParam());
    Debug::ClearCaptured();
    ::testing::internal::CaptureStderr();
    Debug::Log("said");
    Debug::Log(Debug::Level::Debug, "noted");
    Debug::Info("told");
    Debug::Warn("warned");
    Debug::Error("failed");
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Debug::Captured(), (std::vector<std::string>{"said", "noted", "told", "warned", "failed"}));
}

// A run of hours keeps the newest lines once the record is full, in order.
TEST_F(DebugLogTest, AFullRecordDropsItsOldestHalf) {
    Debug::ClearCaptured();
    for (std::size_t i = 0; i <= kMaxRecorded; ++i) Debug::Log(Debug::Level::Debug, "+" + std::to_string(i));
    const std::vector<std::string> lines = Debug::Captured();
    ASSERT_EQ(lines.size(), kMaxRecorded / 2 + 1);
    EXPECT_EQ(lines.front(), "+" + std::to_string(kMaxRecorded / 2));
    EXPECT_EQ(lines.back(), "+" + std::to_string(kMaxRecorded));
    // Empties the record so that later tests do not begin with thousands of lines.
    Debug::ClearCaptured();
}

// The level's name becomes the end of the test's name, where GoogleTest accepts just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(StderrLevels, WhatScriptsSee,
                         ::testing::Values(Debug::Level::Debug, Debug::Level::Info, Debug::Level::Warning,
                                           Debug::Level::Error, Debug::Level::Silent),
                         [](const ::testing::TestParamInfo<Debug::Level>& info) { return std::string(Debug::LevelName(info.param)); });

}  // namespace
}  // namespace sb
