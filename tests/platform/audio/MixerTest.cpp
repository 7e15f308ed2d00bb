/*
 * Plays clips through a mixer, renders its output and judges it by RMS level, peak, largest step
 * between samples or plain silence. Successive renders on one mixer continue the same timeline, so
 * a test can change a volume or stop a track between two of them and compare before with after.
 * Expected levels are built from the mixer's own gains and so follow them when they are retuned.
 * Output runs behind input by the look-ahead and level changes take time, which is why many
 * measurements start some way into a render. The final test cues from one thread while another
 * mixes.
 */
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

#include "TestClips.h"

namespace sb::audio {
namespace {

using testing::ConstantClip;
using testing::LargestStep;
using testing::Peak;
using testing::Render;
using testing::Rms;
using testing::Silent;
using testing::SineClip;

constexpr float kHz = 441.0f;  // 100 frames a cycle, so a 100-frame clip loops seamlessly
// One over the square root of two, the RMS of a sine of amplitude 1.
constexpr double kSineRms = 0.70710678;
constexpr std::size_t kDelay = MasterBus::kLookAhead;
// About 0.891 as a linear sample value.
const float kMinusOneDb = std::pow(10.0f, -1.0f / 20.0f);
// What a lone voice at full volume comes out at, before its bus: its share of the sum, and
// the trim that brings the whole mix up to the game's loudness.
const double kVoiceLevel = Mixer::kVoiceGain * MasterBus::TrimGain();

// The level a lone sine of `amplitude` on `bus` comes out at, with every volume at 1.
double Expected(float amplitude, Bus bus) {
    // A new Mixer supplies the default bus volume, so a test that has changed its own mixer's
    // volume does not shift the expectation. The product is linear and holds only while the
    // limiter leaves the signal alone.
    return kSineRms * amplitude * kVoiceLevel * Mixer().BusVolume(bus);
}

TEST(Mixer, ZeroVolumeGivesExactSilence) {
    const Clip loud = SineClip(2000, kHz, 0.9f);
    const Clip music = SineClip(500, kHz, 0.7f);
    struct Case { const char* name; float sound, music; bool playSound, playMusic; };
    // Where one volume stays at 1, only the muted kind is played, since the other would rightly be
    // heard.
    const Case cases[] = {
        {"both off", 0.0f, 0.0f, true, true},
        {"sound off", 0.0f, 1.0f, true, false},
        {"music off", 1.0f, 0.0f, false, true},
    };
    for (const Case& c : cases) {
        Mixer mixer;
        // Set before the first block, because the silence has to hold from frame 0 with no fade
        // from an earlier level.
        mixer.SetVolumes(c.sound, c.music);
        if (c.playSound) mixer.PlaySound(loud);
        if (c.playMusic) mixer.PlayMusic(music);
        EXPECT_TRUE(Silent(Render(mixer, 1500))) << c.name;
    }
}

TEST(Mixer, SilencedSoundStillEndsOnTime) {
    // Muting must not freeze a sound: turned back up, it has finished as if it had played.
    const Clip clip = SineClip(1000, kHz, 0.5f);
    Mixer mixer;
    mixer.SetVolumes(0.0f, 1.0f);
    mixer.PlaySound(clip);
    // Uses up the clip's whole 1000 frames at zero volume; the output itself does not matter.
    Render(mixer, 1000);
    mixer.SetVolumes(1.0f, 1.0f);
    EXPECT_TRUE(Silent(Render(mixer, 100)));
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
}

TEST(Mixer, OneShotPlaysForItsLengthThenStops) {
    constexpr std::size_t kLength = 1000;
    const Clip clip = SineClip(kLength, kHz, 0.5f);
    // The sizes place the end of the clip differently: 300 puts it inside a block, 1000 exactly on
    // a boundary, and 4096 is longer than the whole render.
    for (int block : {1, 300, 1000, 4096}) {
        Mixer mixer;
        mixer.PlaySound(clip);
        const std::vector<float> out = Render(mixer, kLength + 600, block);
        // The output runs the limiter's look-ahead behind the input.
        EXPECT_NEAR(Rms(out, kDelay, kDelay + kLength), Expected(0.5f, Bus::Effects), 0.01) << "block " << block;
        // All that is left is the DC blocker settling, far below the sound itself.
        EXPECT_LT(Rms(out, kDelay + kLength + 20, kLength + 600), 0.05 * Expected(0.5f, Bus::Effects)) << "block " << block;
        EXPECT_EQ(mixer.ActiveVoiceCount(), 0) << "block " << block;
    }
}

TEST(Mixer, MonoFeedsBothSidesAndStereoKeepsThem) {
    const Clip mono = SineClip(4000, kHz, 0.4f);
    Clip leftOnly{2, std::vector<float>(8000, 0.0f)};
    // Frame i keeps its left sample at 2i and its right at 2i + 1, so the right side stays zero.
    for (std::size_t i = 0; i < 4000; ++i) leftOnly.samples[2 * i] = mono.samples[i];
    Mixer both, left;
    both.PlaySound(mono);
    left.PlaySound(leftOnly);
    const std::vector<float> a = Render(both, 3000), b = Render(left, 3000);
    EXPECT_NEAR(Rms(a, 200, 3000, 0), Rms(a, 200, 3000, 1), 1e-6);
    EXPECT_NEAR(Rms(b, 200, 3000, 0), Expected(0.4f, Bus::Effects), 0.01);
    // Nothing of the left side may leak across.
    EXPECT_LT(Rms(b, 200, 3000, 1), 1e-6);
}

// Gives each test a fresh mixer and two loops holding whole cycles, one in the first and two in
// the second, so their ends join smoothly and a step in the output has to come from the mixer.
class MixerMusic : public ::testing::Test {
protected:
    // Quiet enough that two together stay under the limiter.
    const Clip loop = SineClip(100, kHz, 0.3f);
    const Clip other = SineClip(100, 2 * kHz, 0.3f);
    // Declared after the clips, so it is destroyed before them.
    Mixer mixer;
};

TEST_F(MixerMusic, LoopsPastItsLengthUntilStoppedThenFadesOut) {
    mixer.PlayMusic(loop);
    const std::vector<float> out = Render(mixer, 5000, 64);
    EXPECT_NEAR(Rms(out, 4000, 5000), Expected(0.3f, Bus::Music), 0.01);
    EXPECT_LT(LargestStep(out, 200), 1.05f * LargestStep(Render(mixer, 400)));  // no seam at the loop point
    // The two windows below hold the fade from both sides: over the first 500 frames more than
    // half the level must remain, and from frame 15000, about a third of a second, it must be
    // gone.
    mixer.StopMusic(loop);
    const std::vector<float> fading = Render(mixer, 20000);
    EXPECT_GT(Rms(fading, 0, 500), 0.5 * Expected(0.3f, Bus::Music)) << "stopped at once instead of fading";
    EXPECT_LT(Rms(fading, 15000, 20000), 1e-4);
}

TEST_F(MixerMusic, PlayingATrackAgainKeepsItOnce) {
    mixer.PlayMusic(loop);
    Render(mixer, 30);
    // Asked for again 30 frames into a 100-frame cycle. A second copy at that offset would raise
    // the level to 2 cos(54°), about 1.18 times, so doubling shows up in the RMS.
    mixer.PlayMusic(loop);
    EXPECT_NEAR(Rms(Render(mixer, 3000), 1000, 3000), Expected(0.3f, Bus::Music), 0.01);
}

TEST_F(MixerMusic, StoppingATrackThatIsNotPlayingIsHarmless) {
    mixer.StopMusic(other);  // nothing playing at all
    mixer.PlayMusic(loop);
    // Stopping must go by the clip it is given, because the loop that is playing has to carry on
    // at full level.
    mixer.StopMusic(other);
    mixer.StopMusic(other);
    EXPECT_NEAR(Rms(Render(mixer, 3000), 1000, 3000), Expected(0.3f, Bus::Music), 0.01);
}

TEST_F(MixerMusic, TracksPlayTogetherAndStopSeparately) {
    mixer.PlayMusic(loop);
    mixer.PlayMusic(other);
    // Two sines of different pitch add in power.
    EXPECT_NEAR(Rms(Render(mixer, 3000), 1000, 3000), std::sqrt(2.0) * Expected(0.3f, Bus::Music), 0.01);
    mixer.StopMusic(loop);
    // Measured from frame 25000, well after the stopped track has faded, so only the other one is
    // left.
    EXPECT_NEAR(Rms(Render(mixer, 30000), 25000, 30000), Expected(0.3f, Bus::Music), 0.01);
}

TEST(Mixer, VolumesScaleOutput) {
    const Clip effect = SineClip(20000, kHz, 0.4f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Out-of-range settings are held to 0..1; an unset (NaN) one reads as silent.
    struct Case { const char* name; float sound, music, bus, expected; };
    // The last column is a share of the full level, here sound volume times bus volume after
    // limiting to 0..1: 2.0 and 3.0 give 1. Music volume must not affect a sound.
    const Case cases[] = {
        {"full", 1.0f, 1.0f, 1.0f, 1.0f},       {"half sound", 0.5f, 1.0f, 1.0f, 0.5f},
        {"half bus", 1.0f, 1.0f, 0.5f, 0.5f},   {"music only turned down", 1.0f, 0.25f, 1.0f, 1.0f},
        {"too loud", 2.0f, 7.0f, 3.0f, 1.0f},   {"negative", -1.0f, 1.0f, 1.0f, 0.0f},
        {"unset sound", nan, 1.0f, 1.0f, 0.0f}, {"unset bus", 1.0f, 1.0f, nan, 0.0f},
    };
    for (const Case& c : cases) {
        Mixer mixer;
        mixer.SetVolumes(c.sound, c.music);
        mixer.SetBusVolume(Bus::Effects, c.bus);
        mixer.PlaySound(effect);
        // Expected() would bring in the default bus volume, which this test overwrites, so the
        // level is worked out without it.
        const double full = kSineRms * 0.4 * kVoiceLevel;
        EXPECT_NEAR(Rms(Render(mixer, 8000), 4000, 8000), full * c.expected, 0.005) << c.name;
    }
}

TEST(Mixer, EachBusHasItsOwnLevel) {
    Clip click = SineClip(20000, kHz, 0.5f), blast = SineClip(20000, 2 * kHz, 0.5f);
    // Only the click is moved; the blast keeps its default bus. The pitches differ, so a click
    // that leaked through at equal strength would raise the RMS by the square root of two.
    click.bus = Bus::Interface;
    Mixer mixer;
    mixer.SetBusVolume(Bus::Interface, 0.0f);
    mixer.PlaySound(click);
    mixer.PlaySound(blast);
    EXPECT_NEAR(Rms(Render(mixer, 8000), 4000, 8000), kSineRms * 0.5 * kVoiceLevel * mixer.BusVolume(Bus::Effects),
                0.005);
}

TEST(Mixer, LevelChangesRampInsteadOfStepping) {
    Mixer mixer;
    const Clip tone = SineClip(40000, kHz, 0.8f);
    mixer.PlaySound(tone);
    // The tone's own steepest step is the yardstick. At 100 frames a cycle that is about 0.063 of
    // the amplitude, while a cut at the crest would jump by the full amplitude, some sixteen times
    // as much. The first 100 frames are skipped.
    const float natural = LargestStep(Render(mixer, 2000), 100);
    mixer.SetVolumes(0.0f, 1.0f);  // the sound switch flipped mid-note
    EXPECT_LE(LargestStep(Render(mixer, 2000)), 1.05f * natural);
}

TEST(Mixer, NothingLeavesAtOrAboveMinusOneDb) {
    const Clip full = SineClip(20000, kHz, 1.0f);
    const Clip low = SineClip(20000, 60.0f, 1.0f);
    struct Case { const char* name; int voices; };
    for (const Case& c : {Case{"two", 2}, Case{"eight", 8}, Case{"every voice", Mixer::kMaxVoices}}) {
        Mixer mixer;
        // Even voices play the 441 Hz tone and odd ones the 60 Hz tone. Copies of one tone start
        // together and add in phase, so eight voices make four times the amplitude at each pitch
        // before the music joins in.
        for (int i = 0; i < c.voices; ++i) mixer.PlaySound(i % 2 ? low : full);
        mixer.PlayMusic(full);
        const std::vector<float> out = Render(mixer, 20000, 512);
        EXPECT_LT(Peak(out), kMinusOneDb) << c.name;
        // Guards the other side: a limiter that simply muted the mix would pass the peak check.
        EXPECT_GT(Rms(out, 2000, 20000), 0.3) << c.name << ": limited to nearly nothing";
    }
}

TEST(Mixer, QuietMixesPassTheLimiterUntouched) {
    Mixer mixer;
    const Clip tone = SineClip(20000, kHz, 0.5f);
    mixer.PlaySound(tone);
    const std::vector<float> out = Render(mixer, 20000);
    // Output frame f carries clip frame f - kDelay. A step of 97 shares no factor with the
    // 100-frame cycle, so the checks move through all its phases; a step of 100 would keep hitting
    // the same one.
    for (std::size_t f = 5000; f < 19000; f += 97)
        ASSERT_NEAR(out[2 * f], tone.samples[f - kDelay] * kVoiceLevel * mixer.BusVolume(Bus::Effects), 0.01)
            << "frame " << f;
}

TEST(Mixer, BlocksAConstantOffset) {
    const Clip lopsided = ConstantClip(44100, 0.6f);
    Mixer mixer;
    mixer.PlaySound(lopsided);
    const std::vector<float> out = Render(mixer, 44100);
    double mean = 0.0;
    // Averages the left side over the second half only, which gives the filter 22050 frames to
    // settle.
    for (std::size_t f = 22050; f < 44100; ++f) mean += out[2 * f];
    EXPECT_LT(std::abs(mean / 22050.0), 0.005);
}

TEST(Mixer, BigEffectsDuckTheMusicAndLetItBackUp) {
    const Clip music = SineClip(100, kHz, 0.6f);
    Clip roar{1, std::vector<float>(22050, 0.0f)};  // silent, so only the music is measured
    roar.ducksMusic = true;
    // Same samples and length as the roar, so the flag alone can explain a difference between the
    // two cases.
    Clip shot = roar;
    shot.ducksMusic = false;
    struct Case { const char* name; const Clip* effect; double duringRoar; };
    for (const Case& c : {Case{"roar", &roar, Mixer::kDuckedMusic}, Case{"gunshot", &shot, 1.0}}) {
        Mixer mixer;
        mixer.PlayMusic(music);
        // Lets the music run for a tenth of a second before the effect comes in.
        Render(mixer, 4410);
        mixer.PlaySound(*c.effect);
        // Exactly as long as the effect. Measuring its second half leaves the music time to come
        // down first.
        const std::vector<float> during = Render(mixer, 22050, 512);
        EXPECT_NEAR(Rms(during, 11025, 22050) / Expected(0.6f, Bus::Music), c.duringRoar, 0.02) << c.name;
        // Four more seconds with the effect over; the last of them must be back at the full level.
        const std::vector<float> after = Render(mixer, 4 * 44100, 512);
        EXPECT_NEAR(Rms(after, 3 * 44100, 4 * 44100) / Expected(0.6f, Bus::Music), 1.0, 0.02) << c.name;
    }
}

class MixerVoices : public ::testing::Test {
protected:
    // The marked sound is the only audible one; the rest are silent fillers.
    const Clip marked = SineClip(10000, kHz, 0.5f);
    // Silent, yet it occupies a voice. It lasts 10000 frames and no test here renders more than
    // 3000 with it, so a filler gives up its voice only by being displaced.
    const Clip filler = Clip{1, std::vector<float>(10000, 0.0f)};
    Mixer mixer;
};

TEST_F(MixerVoices, OldestSoundMakesRoomWhenAllVoicesAreBusy) {
    struct Case { const char* name; int fillersAfter; bool heard; };
    const Case cases[] = {{"one voice to spare", Mixer::kMaxVoices - 1, true}, {"one too many", Mixer::kMaxVoices, false}};
    for (const Case& c : cases) {
        // A mixer per case, because voices left from the first case would spoil the count in the
        // second.
        Mixer m;
        m.PlaySound(marked);
        for (int i = 0; i < c.fillersAfter; ++i) m.PlaySound(filler);
        // Read before a frame is mixed: a displaced sound stops counting at once, although its
        // fade is still to come.
        EXPECT_EQ(m.ActiveVoiceCount(), Mixer::kMaxVoices);
        const double heard = Rms(Render(m, 2000), 1000, 2000);
        if (c.heard) EXPECT_GT(heard, 0.05) << c.name;
        else EXPECT_LT(heard, 0.01) << c.name;  // faded out, the DC blocker settling
    }
}

TEST_F(MixerVoices, ADisplacedSoundFadesOutWithoutAClick) {
    mixer.PlaySound(marked);
    const float natural = LargestStep(Render(mixer, 1000), 100);
    // The last of these finds the voices full and displaces the marked sound in the middle of its
    // tone.
    for (int i = 0; i < Mixer::kMaxVoices; ++i) mixer.PlaySound(filler);
    EXPECT_LE(LargestStep(Render(mixer, 2000)), 1.05f * natural);
}

TEST_F(MixerVoices, NewestSoundIsAlwaysHeard) {
    // Goes far past the limit, so two thirds of the fillers have to displace another sound before
    // the marked one arrives.
    for (int i = 0; i < 3 * Mixer::kMaxVoices; ++i) mixer.PlaySound(filler);
    mixer.PlaySound(marked);
    EXPECT_GT(Rms(Render(mixer, 2000), 1000, 2000), 0.05);
}

TEST_F(MixerVoices, FinishedSoundsFreeTheirVoices) {
    const Clip blip = SineClip(10, kHz, 0.1f);
    for (int i = 0; i < Mixer::kMaxVoices; ++i) mixer.PlaySound(blip);
    // Ten frames are the whole of the clip, so its voices must be free when this render ends,
    // without another block.
    Render(mixer, 10);
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
}

TEST(Mixer, IgnoresClipsItCannotPlay) {
    Clip empty{1, {}};
    Clip noChannels{0, {0.5f, 0.5f}};
    Clip surround{6, std::vector<float>(60, 0.5f)};
    Mixer mixer;
    // Both entry points get each clip, as each has to turn it away. The two with samples are
    // non-zero, so playing them would break the silence below.
    for (const Clip* clip : {&empty, &noChannels, &surround}) {
        mixer.PlaySound(*clip);
        mixer.PlayMusic(*clip);
    }
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
    EXPECT_TRUE(Silent(Render(mixer, 64)));
}

TEST(Mixer, CountsTheFramesItHasMixed) {
    Mixer mixer;
    // 1000 is no multiple of 300, so counting whole blocks would give 1200.
    Render(mixer, 1000, 300);
    EXPECT_EQ(mixer.FramesMixed(), 1000u);
}

TEST(Mixer, GameThreadCanCueWhileTheAudioThreadMixes) {
    const Clip effect = ConstantClip(300, 0.9f);
    const Clip music = ConstantClip(700, 0.8f);
    Mixer mixer;
    std::vector<float> block(2 * 128);
    bool inRange = true;
    // Captures by reference, so the block, the mixer and the flag must outlast the thread. Only
    // this thread writes the flag, and && keeps an early failure from being overwritten.
    std::thread audio([&] {
        for (int i = 0; i < 500; ++i) {
            mixer.Mix(block.data(), 128);
            for (float s : block) inRange = inRange && std::isfinite(s) && std::abs(s) < kMinusOneDb;
        }
    });
    // The different intervals mix up starts, stops and volume changes, so calls meet the mixing
    // thread in many states; volumes run from 0 to 0.9.
    for (int i = 0; i < 500; ++i) {
        mixer.PlaySound(effect);
        if (i % 7 == 0) mixer.PlayMusic(music);
        if (i % 11 == 0) mixer.StopMusic(music);
        mixer.SetVolumes(static_cast<float>(i % 10) / 10.0f, 1.0f);
    }
    // Joining comes before the flag is read: it makes the thread's writes visible and rules out a
    // data race.
    audio.join();
    EXPECT_TRUE(inRange);
}

}  // namespace
}  // namespace sb::audio
