// A take keeps a level's frames compactly in memory and gives back exactly the steps that
// were recorded: idle frames, frames of a window whose steps vary, inputs among them,
// and step lines that do not read back from their number.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/replay/ReplayFile.h"
#include "platform/replay/Take.h"
#include "support/CaseNames.h"

namespace sb::replay {
namespace {

// One frame's step line, built with the replay code's own writer, so the cases hold the same
// digits as a real recording.
std::string Frame(float delta) {
    std::string line;
    AppendFrameLine(line, delta);
    return line;
}

std::vector<std::string> Repeat(const std::string& frame, int count) { return std::vector<std::string>(count, frame); }

// One recorded session to keep. The frames come from a function, so the long lists are built when
// their case runs and not when the table is set up.
struct Session {
    std::string name;
    std::function<std::vector<std::string>()> frames;  // each element one Append
    std::size_t mostBytes;                              // what the take may hold for it
};

void PrintTo(const Session& s, std::ostream* os) { *os << s.name; }

class TakeKeeping : public ::testing::TestWithParam<Session> {};

// The plain text of all the appends, read by ReadSteps, is the reference. The take may pack its
// frames as it likes as long as its steps equal that reading in kind, text and number.
TEST_P(TakeKeeping, GivesBackTheRecordedStepsInLittleMemory) {
    const std::vector<std::string> frames = GetParam().frames();
    StartState start;
    start.scene = "Level";
    Take take(start);
    std::string recorded;
    for (const std::string& frame : frames) {
        ASSERT_TRUE(take.Append(frame));
        recorded += frame;
    }
    std::string error;
    const auto expected = ReadSteps("expected", recorded, error);
    ASSERT_TRUE(expected.has_value()) << error;
    const auto steps = take.Steps(error);
    ASSERT_TRUE(steps.has_value()) << error;
    ASSERT_EQ(steps->size(), expected->size());
    for (std::size_t i = 0; i < steps->size(); ++i) {
        EXPECT_EQ((*steps)[i].kind, (*expected)[i].kind) << "step " << i;
        EXPECT_EQ((*steps)[i].line, (*expected)[i].line) << "step " << i;
        // Compared exactly, not nearly: a playback with slightly different steps could end
        // elsewhere.
        EXPECT_EQ((*steps)[i].delta, (*expected)[i].delta) << "step " << i;
    }
    // Each element of a session carries one step line, so appends and frames are equal in number.
    EXPECT_EQ(take.frames(), frames.size());
    EXPECT_LE(take.bytes(), GetParam().mostBytes);
}

// Equal steps must cost almost nothing: 3600 or 70000 of them fit in 16 bytes, though each is 19
// characters as text. The last case has trailing zeros that its number would not print, and they
// must come back too.
const Session kSessions[] = {
    {"AnIdleMinute", [] { return Repeat(Frame(1.0f / 60), 3600); }, 16},
    {"MoreEqualStepsThanOneCountHolds", [] { return Repeat(Frame(1.0f / 60), 70000); }, 16},
    {"AWindowMinuteOfVaryingSteps",
     [] {
         std::vector<std::string> frames;
         // The step cycles through 17 values, from 0.016 to about 0.0176, so no two neighbours are
         // equal and runs cannot be merged. The allowance is five bytes a frame.
         for (int i = 0; i < 3600; ++i) frames.push_back(Frame(0.016f + 0.0001f * static_cast<float>(i % 17)));
         return frames;
     },
     3600 * 5},
    {"InputsAmongIdleFrames",
     [] {
         std::vector<std::string> frames = Repeat(Frame(1.0f / 60), 10);
         frames.push_back("key J down\n" + Frame(1.0f / 60));
         frames.push_back(Frame(1.0f / 60));
         // An input and a change of step length arrive in one append, followed by two frames that
         // repeat the new length.
         frames.push_back("key J up\n" + Frame(0.02f));
         frames.push_back(Frame(0.02f));
         frames.push_back(Frame(0.02f));
         return frames;
     },
     100},
    {"AStepLineThatDoesNotReadBackFromItsNumber",
     [] { return std::vector<std::string>{"frame 0.0166666675000\n", "frame 0.0166666675000\n", Frame(1.0f / 60)}; },
     64},
};
INSTANTIATE_TEST_SUITE_P(Cases, TakeKeeping, ::testing::ValuesIn(kSessions), ::sb::testing::CaseName{});

}  // namespace
}  // namespace sb::replay
