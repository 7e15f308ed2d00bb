/*
 * Drives the sound backend by cue name and checks what reaches a real mixer behind it, by counting
 * voices and by rendering blocks and testing them for silence. The clips come from the shared
 * bank, but each test gets its own mixer and backend and starts with an empty log.
 */
#include "platform/audio/MixerSoundBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestClips.h"
#include "platform/services/DebugLog.h"

namespace sb::audio {
namespace {

using testing::Render;
using testing::SharedBank;
using testing::Silent;

class MixerSoundBackendTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::ClearCaptured(); }

    Mixer mixer;
    MixerSoundBackend backend{mixer, SharedBank()};
};

TEST_F(MixerSoundBackendTest, PlaysASoundCueOnTheMixer) {
    backend.PlaySound("Hit");
    EXPECT_EQ(mixer.ActiveVoiceCount(), 1);
    EXPECT_FALSE(Silent(Render(mixer, 2048)));
}

TEST_F(MixerSoundBackendTest, MusicCuesStartAndStopTheirTrack) {
    backend.PlayMusic("Music1");
    backend.StopMusic("Ingame");  // not playing: no effect
    // Goes 4096 frames past the end of the clip. The 8192 samples checked below are that stretch
    // at two samples a frame, so sound there means the track has looped.
    const int pastTheEnd = static_cast<int>(SharedBank().Find("Music1")->Frames()) + 4096;
    const std::vector<float> out = Render(mixer, pastTheEnd, 4096);
    EXPECT_FALSE(Silent(std::vector<float>(out.end() - 8192, out.end()))) << "music stopped after one pass";
    backend.StopMusic("Music1");
    // Only the tail is checked, because a stopped track fades out and the start of this block may
    // still sound.
    const std::vector<float> fading = Render(mixer, 30000);
    EXPECT_LT(testing::Peak(std::vector<float>(fading.end() - 2048, fading.end())), 1e-3) << "still playing";
}

TEST_F(MixerSoundBackendTest, UnknownNamesAreSkippedAndLoggedOnceEach) {
    for (int i = 0; i < 3; ++i) {
        backend.PlaySound("Roar");
        backend.PlayMusic("Roar");
        backend.StopMusic("Music3");
    }
    // Nine calls leave two lines: Roar is reported once although it is asked for both as a sound
    // and as music.
    const std::vector<std::string> expected = {"Unknown sound clip: Roar", "Unknown sound clip: Music3"};
    EXPECT_EQ(Debug::Captured(), expected);
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
    EXPECT_TRUE(Silent(Render(mixer, 512)));
}

TEST_F(MixerSoundBackendTest, KnownNamesLogNothing) {
    backend.PlaySound("BulletEffect");
    backend.PlayMusic("Music2");
    backend.StopMusic("Music2");
    EXPECT_TRUE(Debug::Captured().empty());
}

TEST_F(MixerSoundBackendTest, VolumesReachTheMixer) {
    backend.SetVolumes(0.0f, 0.0f);
    backend.PlaySound("Blast");
    backend.PlayMusic("Ingame");
    EXPECT_TRUE(Silent(Render(mixer, 2048)));
    // Nothing is started again here, so the cues begun at zero volume must have kept running
    // unheard for the next block to have sound.
    backend.SetVolumes(1.0f, 1.0f);
    EXPECT_FALSE(Silent(Render(mixer, 2048)));
}

}  // namespace
}  // namespace sb::audio
