#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

#include "TestClips.h"

namespace sb::audio {
namespace {

using testing::ConstantClip;
using testing::ConstantStereoClip;
using testing::Render;
using testing::Silent;

TEST(Mixer, ZeroVolumeGivesExactSilence) {
    const Clip loud = ConstantClip(2000, 0.9f);
    const Clip music = ConstantStereoClip(500, -0.7f, 0.6f);
    struct Case { float sound, music; bool playSound, playMusic; };
    const Case cases[] = {
        {0.0f, 0.0f, true, true},
        {0.0f, 1.0f, true, false},
        {1.0f, 0.0f, false, true},
    };
    for (const Case& c : cases) {
        Mixer mixer;
        mixer.SetVolumes(c.sound, c.music);
        if (c.playSound) mixer.PlaySound(loud);
        if (c.playMusic) mixer.PlayMusic(music);
        EXPECT_TRUE(Silent(Render(mixer, 1500))) << "volumes " << c.sound << ", " << c.music;
    }
}

TEST(Mixer, SilencedSoundStillEndsOnTime) {
    // Muting must not freeze a sound: turned back up, it has finished as if it had played.
    const Clip clip = ConstantClip(1000, 0.5f);
    Mixer mixer;
    mixer.SetVolumes(0.0f, 1.0f);
    mixer.PlaySound(clip);
    Render(mixer, 1000);
    mixer.SetVolumes(1.0f, 1.0f);
    EXPECT_TRUE(Silent(Render(mixer, 100)));
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
}

TEST(Mixer, OneShotPlaysForExactlyItsLengthThenSilence) {
    constexpr int kLength = 1000;
    const Clip clip = ConstantClip(kLength, 0.25f);
    for (int block : {1, 300, 1000, 4096}) {
        Mixer mixer;
        mixer.PlaySound(clip);
        const std::vector<float> out = Render(mixer, kLength + 500, block);
        int sounding = 0;
        while (sounding < kLength + 500 && out[2 * sounding] == 0.25f && out[2 * sounding + 1] == 0.25f) ++sounding;
        EXPECT_EQ(sounding, kLength) << "block " << block;
        EXPECT_TRUE(Silent(std::vector<float>(out.begin() + 2 * kLength, out.end()))) << "block " << block;
        EXPECT_EQ(mixer.ActiveVoiceCount(), 0) << "block " << block;
    }
}

TEST(Mixer, MonoFeedsBothSidesAndStereoKeepsThem) {
    const Clip mono = ConstantClip(64, 0.3f);
    const Clip stereo = ConstantStereoClip(64, 0.2f, -0.4f);
    Mixer mixer;
    mixer.PlaySound(mono);
    mixer.PlaySound(stereo);
    const std::vector<float> out = Render(mixer, 64);
    for (int i = 0; i < 64; ++i) {
        EXPECT_FLOAT_EQ(out[2 * i], 0.5f);
        EXPECT_FLOAT_EQ(out[2 * i + 1], -0.1f);
    }
}

class MixerMusic : public ::testing::Test {
protected:
    // Each frame's value is different, so the position in the loop can be read off the output.
    static Clip Ramp(int frames) {
        Clip clip{1, {}};
        for (int i = 0; i < frames; ++i) clip.samples.push_back(static_cast<float>(i + 1) / 1000.0f);
        return clip;
    }
    const Clip ramp = Ramp(100);
    const Clip other = ConstantClip(100, 0.5f);
    Mixer mixer;
};

TEST_F(MixerMusic, LoopsPastItsLengthUntilStopped) {
    mixer.PlayMusic(ramp);
    const std::vector<float> out = Render(mixer, 350, 64);
    for (int i = 0; i < 350; ++i) ASSERT_FLOAT_EQ(out[2 * i], ramp.samples[i % 100]) << "frame " << i;
    mixer.StopMusic(ramp);
    EXPECT_TRUE(Silent(Render(mixer, 200)));
}

TEST_F(MixerMusic, PlayingATrackAgainKeepsItOnceAndInPlace) {
    mixer.PlayMusic(ramp);
    Render(mixer, 30);
    mixer.PlayMusic(ramp);
    const std::vector<float> out = Render(mixer, 1);
    EXPECT_FLOAT_EQ(out[0], ramp.samples[30]);
}

TEST_F(MixerMusic, StoppingATrackThatIsNotPlayingIsHarmless) {
    mixer.StopMusic(other);  // nothing playing at all
    mixer.PlayMusic(ramp);
    mixer.StopMusic(other);
    mixer.StopMusic(other);
    const std::vector<float> out = Render(mixer, 100);
    EXPECT_FLOAT_EQ(out[0], ramp.samples[0]);
    EXPECT_FLOAT_EQ(out[198], ramp.samples[99]);
}

TEST_F(MixerMusic, TracksPlayTogetherAndStopSeparately) {
    mixer.PlayMusic(ramp);
    mixer.PlayMusic(other);
    EXPECT_FLOAT_EQ(Render(mixer, 1)[0], ramp.samples[0] + 0.5f);
    mixer.StopMusic(ramp);
    const std::vector<float> out = Render(mixer, 150);
    for (int i = 0; i < 150; ++i) ASSERT_FLOAT_EQ(out[2 * i], 0.5f) << "frame " << i;
}

TEST(Mixer, VolumesScaleOutput) {
    const Clip effect = ConstantClip(4000, 0.4f);
    const Clip music = ConstantClip(100, 0.2f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Out-of-range settings are held to 0..1; an unset (NaN) one reads as silent.
    struct Case { float sound, music, expected; };
    const Case cases[] = {
        {1.0f, 1.0f, 0.6f},  {0.5f, 1.0f, 0.4f},   {1.0f, 0.25f, 0.45f},
        {0.5f, 0.5f, 0.3f},  {2.0f, 7.0f, 0.6f},   {-1.0f, 1.0f, 0.2f},
        {nan, 1.0f, 0.2f},   {1.0f, nan, 0.4f},
    };
    for (const Case& c : cases) {
        Mixer mixer;
        mixer.SetVolumes(c.sound, c.music);
        mixer.PlaySound(effect);
        mixer.PlayMusic(music);
        const std::vector<float> out = Render(mixer, 300);
        for (int i = 0; i < 300; i += 37) {
            EXPECT_FLOAT_EQ(out[2 * i], c.expected) << "volumes " << c.sound << ", " << c.music;
            EXPECT_FLOAT_EQ(out[2 * i + 1], c.expected) << "volumes " << c.sound << ", " << c.music;
        }
    }
}

TEST(Mixer, ClampsTheSumToUnitRange) {
    const Clip up = ConstantClip(64, 0.9f);
    const Clip down = ConstantStereoClip(64, -0.9f, -0.9f);
    Mixer mixer;
    for (int i = 0; i < 3; ++i) mixer.PlaySound(up);
    mixer.PlayMusic(down);  // 2.7 - 0.9 = 1.8 before clamping
    for (float s : Render(mixer, 64)) EXPECT_EQ(s, 1.0f);
    Mixer low;
    for (int i = 0; i < 3; ++i) low.PlaySound(down);
    for (float s : Render(low, 64)) EXPECT_EQ(s, -1.0f);
}

class MixerVoices : public ::testing::Test {
protected:
    // The marked sound is the only audible one; the rest are silent fillers.
    const Clip marked = ConstantClip(10000, 0.5f);
    const Clip filler = Clip{1, std::vector<float>(10000, 0.0f)};
    Mixer mixer;
};

TEST_F(MixerVoices, OldestSoundMakesRoomWhenAllVoicesAreBusy) {
    struct Case { int fillersAfter; float heard; };
    const Case cases[] = {{Mixer::kMaxVoices - 1, 0.5f}, {Mixer::kMaxVoices, 0.0f}};
    for (const Case& c : cases) {
        Mixer m;
        m.PlaySound(marked);
        for (int i = 0; i < c.fillersAfter; ++i) m.PlaySound(filler);
        EXPECT_EQ(m.ActiveVoiceCount(), Mixer::kMaxVoices);
        EXPECT_EQ(Render(m, 1)[0], c.heard) << c.fillersAfter << " sounds after the marked one";
    }
}

TEST_F(MixerVoices, NewestSoundIsAlwaysHeard) {
    for (int i = 0; i < 3 * Mixer::kMaxVoices; ++i) mixer.PlaySound(filler);
    mixer.PlaySound(marked);
    EXPECT_EQ(Render(mixer, 1)[0], 0.5f);
}

TEST_F(MixerVoices, FinishedSoundsFreeTheirVoices) {
    const Clip blip = ConstantClip(10, 0.1f);
    for (int i = 0; i < Mixer::kMaxVoices; ++i) mixer.PlaySound(blip);
    Render(mixer, 10);
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
    mixer.PlaySound(marked);
    EXPECT_EQ(Render(mixer, 1)[0], 0.5f);
}

TEST(Mixer, IgnoresClipsItCannotPlay) {
    Clip empty{1, {}};
    Clip noChannels{0, {0.5f, 0.5f}};
    Clip surround{6, std::vector<float>(60, 0.5f)};
    Mixer mixer;
    for (const Clip* clip : {&empty, &noChannels, &surround}) {
        mixer.PlaySound(*clip);
        mixer.PlayMusic(*clip);
    }
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
    EXPECT_TRUE(Silent(Render(mixer, 64)));
}

TEST(Mixer, GameThreadCanCueWhileTheAudioThreadMixes) {
    const Clip effect = ConstantClip(300, 0.3f);
    const Clip music = ConstantClip(700, 0.1f);
    Mixer mixer;
    std::vector<float> block(2 * 128);
    bool inRange = true;
    std::thread audio([&] {
        for (int i = 0; i < 500; ++i) {
            mixer.Mix(block.data(), 128);
            for (float s : block) inRange = inRange && std::isfinite(s) && s >= -1.0f && s <= 1.0f;
        }
    });
    for (int i = 0; i < 500; ++i) {
        mixer.PlaySound(effect);
        if (i % 7 == 0) mixer.PlayMusic(music);
        if (i % 11 == 0) mixer.StopMusic(music);
        mixer.SetVolumes(static_cast<float>(i % 10) / 10.0f, 1.0f);
    }
    audio.join();
    EXPECT_TRUE(inRange);
}

}  // namespace
}  // namespace sb::audio
