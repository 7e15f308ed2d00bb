// The meter against tones whose loudness the standard fixes, and the two level settings
// built on it: music set by its integrated loudness, one-shots cut where they fall silent.
#include "platform/audio/LoudnessMeter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TestClips.h"
#include "platform/audio/ClipLevels.h"

namespace sb::audio {
namespace {

using testing::SineClip;

constexpr float kHz = 997.0f;  // the standard's test tone
constexpr std::size_t kFiveSeconds = 5 * kSampleRate;

Clip Stereo(const Clip& mono) {
    Clip out{2, {}};
    for (float s : mono.samples) out.samples.insert(out.samples.end(), {s, s});
    return out;
}

TEST(LoudnessMeter, ReadsTheStandardsTestTones) {
    // A 1 kHz tone at -20 dBFS in both channels of a stereo pair is -20 LUFS; its peak is
    // its amplitude.  In one channel alone it is 3 dB quieter.
    struct Case { const char* name; Clip clip; double lufs, dbtp; };
    const float minus20 = std::pow(10.0f, -20.0f / 20.0f);
    const Case cases[] = {
        {"stereo -20 dBFS", Stereo(SineClip(kFiveSeconds, kHz, minus20)), -20.0, -20.0},
        {"mono -20 dBFS", SineClip(kFiveSeconds, kHz, minus20), -23.0, -20.0},
        {"stereo -6 dBFS", Stereo(SineClip(kFiveSeconds, kHz, 0.5f)), -6.0, -6.0},
    };
    for (const Case& c : cases) {
        const Loudness measured = MeasureLoudness(c.clip.samples, c.clip.channels);
        EXPECT_NEAR(measured.integratedLufs, c.lufs, 0.2) << c.name;
        EXPECT_NEAR(measured.truePeakDbtp, c.dbtp, 0.2) << c.name;
    }
}

TEST(LoudnessMeter, SilenceAndNonsenseReadAsSilence) {
    struct Case { const char* name; std::vector<float> samples; int channels; };
    const Case cases[] = {
        {"silence", std::vector<float>(2 * kSampleRate, 0.0f), 2},
        {"nothing", {}, 2},
        {"three channels", std::vector<float>(3 * kSampleRate, 0.5f), 3},
        {"no channels", std::vector<float>(kSampleRate, 0.5f), 0},
    };
    for (const Case& c : cases) {
        const Loudness measured = MeasureLoudness(c.samples, c.channels);
        EXPECT_TRUE(std::isinf(measured.integratedLufs) && measured.integratedLufs < 0) << c.name;
        EXPECT_TRUE(std::isinf(measured.truePeakDbtp) && measured.truePeakDbtp < 0) << c.name;
    }
}

TEST(ClipLevels, MusicIsSetByItsIntegratedLoudnessAsFarAsItsPeakAllows) {
    struct Case { const char* name; float target, ceiling, lufs; };
    const Case cases[] = {
        {"quieter", -26.0f, 0.9f, -26.0f},
        {"louder", -14.0f, 0.9f, -14.0f},
        // a stereo tone measures its peak level: a ceiling of 0.1 (-20 dBFS) holds it at -20 LUFS
        {"held by the ceiling", -14.0f, 0.1f, -20.0f},
    };
    for (const Case& c : cases) {
        Clip music = Stereo(SineClip(kFiveSeconds, kHz, 0.2f));
        MatchIntegratedLoudness(music, c.target, c.ceiling);
        const Loudness measured = MeasureLoudness(music.samples, 2);
        EXPECT_NEAR(measured.integratedLufs, c.lufs, 0.2) << c.name;
        EXPECT_LE(measured.truePeakDbtp, 20.0 * std::log10(c.ceiling) + 0.1) << c.name;
    }
    Clip silent{2, std::vector<float>(2 * kSampleRate, 0.0f)};
    MatchIntegratedLoudness(silent, -16.0f, 0.9f);
    EXPECT_EQ(silent.samples, std::vector<float>(2 * kSampleRate, 0.0f));
}

TEST(ClipLevels, AOneShotEndsWhereItsRingingFallsUnderTheFloor) {
    Clip ringing{2, {}};
    for (std::size_t i = 0; i < kSampleRate; ++i) {
        const float s = static_cast<float>(std::exp(-10.0 * static_cast<double>(i) / kSampleRate));  // -87 dB a second
        ringing.samples.insert(ringing.samples.end(), {s, -s});
    }
    ringing.samples.resize(ringing.samples.size() + 2 * 1000, 0.0f);  // and then silence
    Clip trimmed = ringing;
    TrimSilentTail(trimmed, -48.0f);
    // exp(-10 t) reaches -48 dB at t = 0.553 s
    EXPECT_NEAR(static_cast<double>(trimmed.Frames()) / kSampleRate, 0.553, 0.005);
    EXPECT_TRUE(std::equal(trimmed.samples.begin(), trimmed.samples.end(), ringing.samples.begin()));
    Clip silent{1, std::vector<float>(500, 0.0f)};
    TrimSilentTail(silent, -48.0f);
    EXPECT_EQ(silent.Frames(), 0u);
}

}  // namespace
}  // namespace sb::audio
