/*
 * Renders a small two-track song and checks the clip's length, its loop point and its
 * repeatability. The same tests run once for the built-in synthesiser and once for the soundfont
 * renderer, which is skipped where none can be loaded. FoldTail, the step that lays a song's
 * ringing end over its beginning, is checked on plain numbers, and the last test covers the
 * fallback when the soundfont is missing.
 */
#include "platform/audio/SongRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "TestClips.h"
#include "platform/audio/SoundfontRenderer.h"
#include "platform/audio/Synth.h"
#include "platform/audio/SynthRenderer.h"
#include "platform/services/DebugLog.h"

namespace sb::audio {
namespace {

using testing::Peak;

TEST(FoldTail, AddsTheRingingOutBackOntoTheStart) {
    struct Case { const char* name; std::vector<float> in; std::size_t loopFrames; std::vector<float> out; };
    // Samples are interleaved, so a loop of 2 frames keeps 4 samples. In the long-tail case five
    // frames of ones wrap round: frames 0, 2 and 4 add up to 3, frames 1 and 3 to 2. Short input
    // is padded with silence, and a loop of zero frames leaves nothing.
    const Case cases[] = {
        {"no tail", {1, 2, 3, 4}, 2, {1, 2, 3, 4}},
        {"half a loop of tail", {1, 2, 3, 4, 5, 6}, 2, {6, 8, 3, 4}},
        {"a tail longer than the loop", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 2, {3, 3, 2, 2}},
        {"shorter than a loop", {1, 2}, 2, {1, 2, 0, 0}},
        {"no loop at all", {1, 2}, 0, {}},
    };
    for (const Case& c : cases) {
        std::vector<float> stereo = c.in;
        FoldTail(stereo, c.loopFrames);
        EXPECT_EQ(stereo, c.out) << c.name;
    }
}

// Eight beats at 120 a minute, so the song lasts exactly 4 seconds, the figure the length checks
// below rely on.
Song TwoBars(bool loops) {
    Song song;
    song.name = "Test";
    song.tempo = 120.0;
    song.beats = 8.0;
    song.loops = loops;
    SongTrack lead;
    lead.name = "lead";
    SongTrack drums;
    drums.name = "drums";
    drums.drums = true;
    drums.voice = Voice::Drums;
    for (int beat = 0; beat < 8; ++beat) {
        // The last note starts on beat 7 and ends on 8.5, a quarter of a second beyond the loop.
        lead.notes.push_back({static_cast<double>(beat), 1.5, 60 + beat, 100});  // the last rings past the loop
        drums.notes.push_back({static_cast<double>(beat), 0.25, beat % 2 ? 38 : 36, 110});
    }
    song.tracks = {lead, drums};
    return song;
}

struct Renderers {
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture anything.
    std::unique_ptr<SongRenderer> (*make)();
};
void PrintTo(const Renderers& c, std::ostream* os) { *os << c.name; }  // the case's name in test listings


class SongRenderers : public ::testing::TestWithParam<Renderers> {
protected:
    void SetUp() override {
        renderer = GetParam().make();
        // Skipping in SetUp keeps the test body from running, so the tests can use renderer
        // without a null check.
        if (!renderer) GTEST_SKIP() << "no soundfont installed here";
    }
    std::unique_ptr<SongRenderer> renderer;
};

TEST_P(SongRenderers, ALoopIsExactlyItsLengthAndJoinsUp) {
    const Clip clip = renderer->Render(TwoBars(true));
    EXPECT_EQ(clip.channels, 2);
    EXPECT_EQ(clip.bus, Bus::Music);
    ASSERT_EQ(clip.Frames(), FramesFor(4.0));
    EXPECT_GT(Peak(clip.samples), 0.01f);
    // Across the loop point the sound moves on as smoothly as anywhere else in it.
    const std::size_t last = clip.samples.size() - 2;
    float largest = 0.0f;
    // Compares samples two apart, which are neighbours on the same side.
    for (std::size_t i = 2; i < clip.samples.size(); ++i) largest = std::max(largest, std::abs(clip.samples[i] - clip.samples[i - 2]));
    for (int side = 0; side < 2; ++side) EXPECT_LE(std::abs(clip.samples[side] - clip.samples[last + side]), largest);
}

TEST_P(SongRenderers, ASongPlayedOnceRingsOut) {
    const Clip clip = renderer->Render(TwoBars(false));
    EXPECT_EQ(clip.Frames(), FramesFor(4.0 + kSongTailSeconds));
    // Looks at 4.0 to 4.2 seconds, where the last note, held until 4.25, must still sound.
    EXPECT_GT(Peak(std::vector<float>(clip.samples.begin() + 2 * FramesFor(4.0), clip.samples.begin() + 2 * FramesFor(4.2))), 0.0f);
}

TEST_P(SongRenderers, TheSameSongComesOutTheSameTwice) {
    // One renderer does both, so state left over from the first song would show in the second.
    EXPECT_EQ(renderer->Render(TwoBars(true)).samples, renderer->Render(TwoBars(true)).samples);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SongRenderers,
    ::testing::Values(Renderers{"OwnSynthesiser", [] { return std::unique_ptr<SongRenderer>(new SynthRenderer); }},
                      Renderers{"Soundfont",
                                [] {
                                    std::string why;
                                    return std::unique_ptr<SongRenderer>(SoundfontRenderer::Load(why));
                                }}),
    [](const ::testing::TestParamInfo<Renderers>& info) { return std::string(info.param.name); });

// Sets an environment variable for one test and puts the old value back afterwards.
class EnvironmentOverride {
public:
    // Keeps the name as a bare pointer, so it must outlive the object, as a string literal does.
    // The old value is copied before setenv can invalidate it.
    EnvironmentOverride(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        setenv(name, value, 1);
    }
    ~EnvironmentOverride() {
        if (previous_) setenv(name_, previous_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> previous_;
};

TEST(SongRenderer, WithoutASoundfontTheGamesOwnSynthesiserPlaysAfterOneWarning) {
    // Has to be in place before MakeSongRenderer runs, and lasts until the test ends.
    EnvironmentOverride soundfont("SILVERBACK_SOUNDFONT", "/no/such/soundfont.sf2");
    Debug::ClearCaptured();
    const std::unique_ptr<SongRenderer> renderer = MakeSongRenderer();
    // The cast gives null for a renderer of another kind, so this checks which one was chosen.
    ASSERT_NE(dynamic_cast<SynthRenderer*>(renderer.get()), nullptr);
    ASSERT_EQ(Debug::Captured().size(), 1u);
    EXPECT_EQ(Debug::Captured()[0],
              "No soundfont at /no/such/soundfont.sf2; the music plays on the game's own synthesiser");
}

}  // namespace
}  // namespace sb::audio
