/*
 * Checks the output that mixes sound in step with the game's frames and writes it to a WAV file.
 * The tests open a file, run engine frames and then compare the sound frames on disk, worked out
 * from the file's size, and those the mixer counted with the expected number.
 */
#include "platform/audio/FramePacedOutput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/audio/Mixer.h"
#include "platform/services/DebugLog.h"
#include "support/EngineFixture.h"

namespace sb::audio {
namespace {

constexpr std::uintmax_t kHeaderBytes = 58;

class FramePacedOutputTest : public sb::testing::EngineTest {
protected:
    void TearDown() override {
        // Closed before the removal, so that the file is complete and no longer in use when it is
        // deleted.
        output.Close();
        std::filesystem::remove(path);
        EngineTest::TearDown();
    }
    // A sound frame takes 8 bytes after the header: 352858 bytes less 58 is 352800, which makes
    // 44100 frames.
    std::uintmax_t FramesOnDisk() const { return (std::filesystem::file_size(path) - kHeaderBytes) / 8; }

    const std::string path = (std::filesystem::temp_directory_path() /
                              ("silverback-paced-" + std::to_string(::getpid()) + ".wav")).string();
    // Declared before output, because members are built in this order and output needs the mixer.
    Mixer mixer;
    FramePacedOutput output{mixer};
};

TEST_F(FramePacedOutputTest, EachGameFrameWritesItsShareOfSoundWithTheFractionCarried) {
    struct Case { const char* name; float frameSeconds; int frames; std::uint64_t soundFrames; };
    // At 144 fps, dropping the quarter frame each time would lose 36 sound frames in a second. The
    // one-second frame yields only 14700, a third of a second.
    const Case cases[] = {
        {"a second at 60 fps", 1.0f / 60.0f, 60, 44100},
        {"a minute at 60 fps", 1.0f / 60.0f, 3600, 60 * 44100},
        {"a second at 144 fps", 1.0f / 144.0f, 144, 44100},  // 306.25 sound frames each
        {"a slow frame, capped", 1.0f, 1, 44100 / 3},
    };
    for (const Case& c : cases) {
        Mixer own;
        FramePacedOutput recording(own);
        ASSERT_TRUE(recording.Open(path)) << c.name;
        Frames(c.frames, c.frameSeconds);
        recording.Close();
        EXPECT_EQ(FramesOnDisk(), c.soundFrames) << c.name;
        EXPECT_EQ(own.FramesMixed(), c.soundFrames) << c.name;
    }
}

TEST_F(FramePacedOutputTest, StopsTakingPartInTheFrameWhenClosed) {
    ASSERT_TRUE(output.Open(path));
    Frames(6);
    output.Close();
    Frames(6);
    // 735 is 44100 / 60, the share of one default frame. The six frames after Close add nothing.
    EXPECT_EQ(FramesOnDisk(), 6u * 735u);
}

TEST_F(FramePacedOutputTest, AFileThatCannotBeWrittenIsReportedAndNothingRuns) {
    Debug::ClearCaptured();
    EXPECT_FALSE(output.Open("/no/such/folder/take.wav"));
    Frames(3);
    ASSERT_EQ(Debug::Captured().size(), 1u);
    // Searching backwards from position 0 is a test for a prefix; the reason after the colon is
    // left open.
    EXPECT_EQ(Debug::Captured()[0].rfind("Cannot write the sound to /no/such/folder/take.wav: ", 0), 0u)
        << Debug::Captured()[0];
    EXPECT_EQ(mixer.FramesMixed(), 0u);
}

}  // namespace
}  // namespace sb::audio
