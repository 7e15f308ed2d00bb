/*
 * Tests the clips in the bank that SharedBank() returns by reading their samples directly, with no
 * mixer involved. The list of cue names drives the broad tests, which look each name up and hold
 * the clip to the same demands; the narrower ones pick a few names and measure length, power over
 * a stretch, channel balance or bus. Lookups mostly go through one helper that records a missing
 * name as a failure and hands back an empty clip. A second bank is built in the last test alone,
 * for comparison with the shared one.
 */
#include "platform/audio/ClipBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "TestClips.h"
#include "platform/audio/ClipLevels.h"

namespace sb::audio {
namespace {

using testing::SharedBank;

// The cues the game asks for, spelled as the game spells them.
const std::vector<std::string> kCatalogue = {
    "Music1", "Music2",     "Ingame",      "Button_Click", "Gorilla1", "Gorilla2",        "AirPlane",
    "Helicopter", "levelFailed", "Win", "Blast",        "Hit",      "BuildingColapse", "BulletEffect",
    "TDMenuMusic", "TDLevelMusic", "TDBuild", "TDUpgrade", "TDSell", "TDEnemyDown", "TDLifeLost", "TDWaveStart",
    "TDWin", "TDGameOver"};

// A missing name fails the test without ending it, because EXPECT_NE only records the failure; the
// caller then works on a clip with no samples.
const Clip& Get(const std::string& name) {
    const Clip* clip = SharedBank().Find(name);
    EXPECT_NE(clip, nullptr) << name;
    // Static because the function returns a reference, which has to stay valid after the call.
    static const Clip kNone;
    return clip ? *clip : kNone;
}

// The cast makes this a floating division, so a clip of half kSampleRate frames gives 0.5 and not
// 0.
double Seconds(const Clip& clip) { return static_cast<double>(clip.Frames()) / kSampleRate; }

// Mean power of one channel over a stretch of the clip, given as fractions of its length.
double Power(const Clip& clip, double from, double to, int channel = 0) {
    // Both ends are cut to whole frames and the last one is left out: on 1000 frames, 0.9 to 1.0
    // reads frames 900 to 999.
    const auto first = static_cast<std::size_t>(from * static_cast<double>(clip.Frames()));
    const auto last = static_cast<std::size_t>(to * static_cast<double>(clip.Frames()));
    double sum = 0.0;
    for (std::size_t f = first; f < last; ++f) {
        // Samples are interleaved, so frame f starts at f times the channel count. The min lets a
        // mono clip answer for channel 1 with its only channel.
        const float s = clip.samples[f * clip.channels + std::min(channel, clip.channels - 1)];
        sum += s * s;
    }
    // A clip too short to have a frame in the stretch gives 0 instead of a division by zero.
    return last > first ? sum / static_cast<double>(last - first) : 0.0;
}

TEST(ClipBank, HasEveryCueOfTheCatalogueAndNothingElse) {
    // This compares whole lists, so order and duplicates count too: a cue added to the bank needs
    // its name at the same place in kCatalogue.
    EXPECT_EQ(SharedBank().Names(), kCatalogue);
    for (const std::string& name : kCatalogue) {
        const Clip& clip = Get(name);
        // Ends the test on a bad count, because the remainder below divides by it.
        ASSERT_TRUE(clip.channels == 1 || clip.channels == 2) << name;
        ASSERT_GT(clip.Frames(), 0u) << name;
        EXPECT_EQ(clip.samples.size() % clip.channels, 0u) << name;
        float peak = 0.0f;
        for (float s : clip.samples) {
            // std::max(peak, NaN) keeps peak, since comparing with NaN is false, so without this
            // check a NaN would slip past the two limits below.
            ASSERT_TRUE(std::isfinite(s)) << name;
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_GT(peak, 0.0f) << name;
        EXPECT_LE(peak, 1.0f) << name;
    }
}

TEST(ClipBank, FindsNothingForNamesItDoesNotHave) {
    for (const char* name : {"", "music1", "Gorilla3", "BuildingCollapse", "Hit "})
        EXPECT_EQ(SharedBank().Find(name), nullptr) << '"' << name << '"';
}

TEST(ClipBank, EveryClipIsDistinct) {
    // Starting b after a takes each pair once and no clip against itself: 276 pairs for 24 names.
    for (std::size_t a = 0; a < kCatalogue.size(); ++a)
        for (std::size_t b = a + 1; b < kCatalogue.size(); ++b)
            EXPECT_NE(Get(kCatalogue[a]).samples, Get(kCatalogue[b]).samples) << kCatalogue[a] << " " << kCatalogue[b];
}

TEST(ClipBank, TheTwoRoarsSoundDifferent) {
    const Clip& first = Get("Gorilla1");
    const Clip& second = Get("Gorilla2");
    const std::size_t overlap = std::min(first.Frames(), second.Frames());
    double cross = 0.0, a2 = 0.0, b2 = 0.0;
    for (std::size_t i = 0; i < overlap; ++i) {
        cross += first.samples[i] * second.samples[i];
        a2 += first.samples[i] * first.samples[i];
        b2 += second.samples[i] * second.samples[i];
    }
    // This is the normalised correlation from the first frame on: 1 for the same waveform at
    // whatever volume, also when inverted, and near 0 for unrelated ones. Two silent clips would
    // give NaN, which fails the comparison too.
    EXPECT_LT(std::abs(cross) / std::sqrt(a2 * b2), 0.3) << "the roars are nearly the same waveform";
    EXPECT_GT(std::abs(Seconds(first) - Seconds(second)), 0.1) << "the roars last as long as each other";
}

TEST(ClipBank, MusicLoopsJoinWithoutAClick) {
    for (const char* name : {"Music1", "Music2", "Ingame", "TDMenuMusic", "TDLevelMusic"}) {
        const Clip& music = Get(name);
        ASSERT_EQ(music.channels, 2) << name;
        // Index of the left sample in the last frame. Looping plays that frame right before the
        // first, so with 10 samples 8 is compared with 0 and 9 with 1.
        const std::size_t last = music.samples.size() - 2;
        for (int side = 0; side < 2; ++side)
            EXPECT_LT(std::abs(music.samples[last + side] - music.samples[side]), 0.05f) << name << " side " << side;
        EXPECT_GT(Seconds(music), 4.0) << name << " is too short to be a few bars";
    }
}

TEST(ClipBank, LengthsSuitTheirCues) {
    // Limits are in seconds and inclusive. The table holds the whole catalogue except the five
    // music loops, whose length is checked with their seams.
    struct Case { const char* name; double shortest, longest; };
    const Case cases[] = {
        {"Button_Click", 0.005, 0.1}, {"BulletEffect", 0.05, 0.6},  {"Hit", 0.05, 0.6},
        {"AirPlane", 2.5, 3.5},       {"Helicopter", 2.5, 3.5},     {"BuildingColapse", 1.5, 2.6},
        {"Gorilla1", 0.6, 2.5},       {"Gorilla2", 0.6, 2.5},       {"Blast", 0.8, 3.0},
        {"Win", 1.0, 4.0},            {"levelFailed", 1.0, 4.0},    {"TDWin", 1.0, 4.0},
        {"TDGameOver", 1.0, 5.0},     {"TDBuild", 0.1, 1.0},        {"TDUpgrade", 0.2, 2.5},
        {"TDSell", 0.1, 1.6},         {"TDEnemyDown", 0.05, 0.6},   {"TDLifeLost", 0.2, 1.5},
        {"TDWaveStart", 0.5, 3.0},
    };
    for (const Case& c : cases) {
        const double seconds = Seconds(Get(c.name));
        EXPECT_GE(seconds, c.shortest) << c.name;
        EXPECT_LE(seconds, c.longest) << c.name;
    }
}

TEST(ClipBank, ImpactsStrikeAtOnceAndDieAway) {
    for (const char* name : {"Button_Click", "BulletEffect", "Hit", "Blast"}) {
        const Clip& clip = Get(name);
        // Power goes with the square of amplitude, so a factor of 100 is 20 dB, or ten times the
        // amplitude.
        EXPECT_GT(Power(clip, 0.0, 0.1), 100.0 * Power(clip, 0.9, 1.0)) << name;
    }
}

TEST(ClipBank, PassingSoundsSwellAndFade) {
    for (const char* name : {"AirPlane", "Helicopter", "Gorilla1", "Gorilla2", "BuildingColapse"}) {
        const Clip& clip = Get(name);
        // Power is a mean per frame, so this tenth of the clip compares fairly with the twentieths
        // at its ends.
        const double middle = Power(clip, 0.45, 0.55);
        EXPECT_GT(middle, 2.0 * Power(clip, 0.0, 0.05)) << name;
        EXPECT_GT(middle, 2.0 * Power(clip, 0.95, 1.0)) << name;
    }
}

TEST(ClipBank, ThePlaneCrossesFromLeftToRight) {
    const Clip& plane = Get("AirPlane");
    // With a mono clip Power would read the same channel for both sides, and the comparisons below
    // would fail without showing why.
    ASSERT_EQ(plane.channels, 2);
    constexpr int kLeft = 0, kRight = 1;
    EXPECT_GT(Power(plane, 0.0, 0.33, kLeft), 5.0 * Power(plane, 0.0, 0.33, kRight));
    EXPECT_GT(Power(plane, 0.67, 1.0, kRight), 5.0 * Power(plane, 0.67, 1.0, kLeft));
}

TEST(ClipBank, EveryOneShotStartsAndEndsWithoutAStep) {
    for (const std::string& name : kCatalogue) {
        const Clip& clip = Get(name);
        // Music is left out because it loops: its end has to meet its own beginning, not silence.
        if (clip.bus == Bus::Music) continue;
        const std::size_t c = static_cast<std::size_t>(clip.channels);
        const std::vector<float>& s = clip.samples;
        for (std::size_t side = 0; side < c; ++side) {
            EXPECT_EQ(s[side], 0.0f) << name;
            // Picks the last frame: with 1000 stereo samples, indexes 998 and 999.
            EXPECT_EQ(s[s.size() - c + side], 0.0f) << name;
            // The first third of a millisecond rises gently, however sharp the sound is after it.
            for (std::size_t f = 1; f < 16; ++f)
                ASSERT_LT(std::abs(s[f * c + side] - s[(f - 1) * c + side]), 0.05f) << name << " frame " << f;
        }
    }
}

TEST(ClipBank, NoCueJumpsOutOfTheMix) {
    // The loudest 100 ms of every cue, louder for the big moments, never far apart.
    for (const std::string& name : kCatalogue) {
        // Together the two limits keep the loudest moments of two cues within 14 dB of each other.
        const float db = LoudestMomentDb(Get(name));
        EXPECT_GE(db, -24.0f) << name;
        EXPECT_LE(db, -10.0f) << name;
    }
}

TEST(ClipBank, CuesSitOnTheirBuses) {
    struct Case { const char* name; Bus bus; bool ducks; };
    // BulletEffect shares its bus with the three ducking cues, which shows that ducking is set per
    // clip and not per bus.
    const Case cases[] = {{"Music1", Bus::Music, false},       {"Button_Click", Bus::Interface, false},
                          {"Gorilla2", Bus::Effects, true},    {"Blast", Bus::Effects, true},
                          {"BuildingColapse", Bus::Effects, true}, {"BulletEffect", Bus::Effects, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Get(c.name).bus, c.bus) << c.name;
        EXPECT_EQ(Get(c.name).ducksMusic, c.ducks) << c.name;
    }
}

TEST(ClipBank, SynthesisIsTheSameEveryTime) {
    // Two banks built in one process must agree sample for sample, so synthesis may not depend on
    // state that one build leaves behind, such as a random generator that runs on.
    const ClipBank again;
    for (const std::string& name : kCatalogue) {
        // An assertion, because the next line dereferences the pointer.
        ASSERT_NE(again.Find(name), nullptr) << name;
        EXPECT_EQ(again.Find(name)->samples, Get(name).samples) << name;
    }
}

}  // namespace
}  // namespace sb::audio
