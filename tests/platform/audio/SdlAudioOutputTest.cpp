/*
 * Opens, closes and reopens an SdlAudioOutput on a Mixer and checks that the result of Open agrees
 * with IsOpen. The machine may have no sound card, so tests accept either answer, skip, or force a
 * failure by naming a driver that does not exist.
 */
#include "platform/audio/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/audio/Mixer.h"
#include "platform/services/DebugLog.h"

namespace sb::audio {
namespace {

// Sets SDL's audio driver for one test and puts the old setting back afterwards.
class AudioDriverOverride {
public:
    explicit AudioDriverOverride(const char* driver) {
        // Copied into a string because setenv may invalidate the pointer from getenv. An empty
        // optional means the variable was unset, which the destructor restores by unsetting it.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriverOverride() {
        if (previous_)
            setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::optional<std::string> previous_;
};

TEST(SdlAudioOutput, OpensTheDefaultDeviceOrDeclinesQuietly) {
    // With no sound card the answer may be either; what matters is that it holds together.
    Mixer mixer;
    // Declared after the mixer, so it is destroyed before the mixer it was opened on.
    SdlAudioOutput output;
    const bool opened = output.Open(mixer);
    EXPECT_EQ(output.IsOpen(), opened);
    output.Close();
    EXPECT_FALSE(output.IsOpen());
    output.Close();
    EXPECT_EQ(output.Open(mixer), opened) << "a second open after closing behaves like the first";
}

TEST(SdlAudioOutput, ReopeningReplacesTheDevice) {
    Mixer first, second;
    SdlAudioOutput output;
    if (!output.Open(first)) GTEST_SKIP() << "no audio device here";
    EXPECT_TRUE(output.Open(second));
    EXPECT_TRUE(output.IsOpen());
}

TEST(SdlAudioOutput, ReportsFalseWhenThereIsNoDevice) {
    AudioDriverOverride driver("no-such-driver");
    // Drops earlier messages, so the count of one below belongs to this Open.
    Debug::ClearCaptured();
    Mixer mixer;
    SdlAudioOutput output;
    EXPECT_FALSE(output.Open(mixer));
    EXPECT_FALSE(output.IsOpen());
    ASSERT_EQ(Debug::Captured().size(), 1u);
    EXPECT_EQ(Debug::Captured()[0].rfind("No audio: ", 0), 0u) << Debug::Captured()[0];
    output.Close();
}

}  // namespace
}  // namespace sb::audio
