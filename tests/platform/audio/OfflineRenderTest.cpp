// The game's own mix, recorded through the offline output exactly as `--audio-out` writes it,
// for whole scenes: the menus, a level with smashes, a leap and a win, and a tower-defence
// level.  What a player would hear as crackle, thumps or clicks is measured here, and the
// loudness as app stores and broadcasters measure it (EBU R128 integrated loudness and true
// peak): a phone game's, with the roars and collapses of a level clearly over its music.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "OfflineRecording.h"
#include "TestClips.h"
#include "platform/audio/LoudnessMeter.h"
#include "support/EngineFixture.h"

namespace sb::audio {
namespace {

using testing::LargestStep;
using testing::Recording;
using testing::RecordScript;
using testing::kFramesPerGameFrame;

const float kMinusOneDb = std::pow(10.0f, -1.0f / 20.0f);
// A sound that starts with a step is heard as a click: its first moments are rougher (larger
// steps between neighbouring samples) than what was playing just before, by more than this.
// Only the first moments count: after them an explosion's own noise is meant to be rough.
constexpr float kClickStep = 0.1f;
constexpr std::size_t kStartFrames = 32, kBeforeFrames = 441;

constexpr double kTargetLufs = -16.0, kToleranceLu = 2.0, kTruePeakLimitDbtp = -1.0;

// Walks, smashes a marked building, leaps onto the second and wins.
constexpr const char* kLevelScript = R"(
prefs set int TargetValue 2
prefs set int CurrentLevel 2
prefs set int GorillaMat 1
load Level3
frames 2
# from the street's end, facing up it, wherever the level itself starts
set "Gorilla".position 0,0.2,0
set "Gorilla".eulerAngles 0,0,0
axis Vertical 1
wait 4
axis Vertical 0
spawn SmallBuilding 0 0 28 Depot
add "Depot" MapMarker
spawn SmallBuilding 4 0 24 Shed
add "Shed" MapMarker
spawn Building -6 0 24 Tower
frames 2
set PlayerManager.gorillaPower 50
call PlayerManager.OnAttackPress
wait 1.5
expect "Depot".exists == false
press SpecialAttack
wait 6
until InGameUIManager.WinScreen.active == true 10
expect sound Win
wait 3
)";

// A turret on the tile in the middle of the screen, and the first wave meeting it.
constexpr const char* kTowerDefenceScript = R"(
pointer 640 360 move
load MainLevel
set "Main Camera".position -25,40,-15.65
call "StandardTurretItem".Button.Click
pointer 640 360 down
frames 1
pointer 640 360 up
frames 1
expect "Node12".Node.turretBlueprint == "TDStandardTurret"
wait 14
)";

// Loudness of `seconds` of the recording from `fromFrame` on.
double LoudnessAt(const Recording& take, std::size_t fromFrame, double seconds) {
    const std::size_t begin = std::min(2 * fromFrame, take.stereo.size());
    const std::size_t end = std::min(begin + 2 * static_cast<std::size_t>(seconds * kSampleRate), take.stereo.size());
    return MeasureLoudness(std::span(take.stereo).subspan(begin, end - begin), 2).integratedLufs;
}

// Each of these cues, at its loudest moment (400 ms, as the meter's momentary reading) in
// the 1.5 s after it starts, stands this far over the walk before the first smash (the
// music, once the level's opening roar has passed): the music sits under the action.
constexpr double kOverTheMusicLu = 4.0;
constexpr double kQuietFromSeconds = 2.0, kQuietSeconds = 2.0;
constexpr double kMomentSeconds = 0.4, kMomentStepSeconds = 0.1, kAfterCueSeconds = 1.5;

double LoudestMomentAfter(const Recording& take, std::size_t cueFrame) {
    double loudest = -HUGE_VAL;
    for (double t = 0.0; t + kMomentSeconds <= kAfterCueSeconds; t += kMomentStepSeconds)
        loudest = std::max(loudest, LoudnessAt(take, cueFrame + static_cast<std::size_t>(t * kSampleRate), kMomentSeconds));
    return loudest;
}

struct Scene {
    const char* name;
    const char* script;
    double seconds;                       // at least this long
    std::vector<std::string> cues;        // heard in it
    std::vector<std::string> bigMoments;  // heard over its music
};

void PrintTo(const Scene& scene, std::ostream* os) { *os << scene.name; }

class OfflineRender : public sb::testing::GameTest, public ::testing::WithParamInterface<Scene> {
protected:
    static void ExpectCleanMix(const Recording& take, double seconds) {
        ASSERT_EQ(take.stereo.size(), 2 * take.gameFrames * kFramesPerGameFrame) << "the recording is not frame-exact";
        EXPECT_GE(static_cast<double>(take.gameFrames), seconds * 60.0);
        float peak = 0.0f;
        double sum[2] = {0.0, 0.0};
        for (std::size_t i = 0; i < take.stereo.size(); ++i) {
            peak = std::max(peak, std::abs(take.stereo[i]));
            sum[i % 2] += take.stereo[i];
        }
        EXPECT_LT(peak, 0.999f) << "samples at full scale: hard clipping";
        EXPECT_LE(peak, kMinusOneDb) << "the peak passes -1 dBFS";
        const double frames = static_cast<double>(take.stereo.size() / 2);
        for (int side = 0; side < 2; ++side) EXPECT_LT(std::abs(sum[side] / frames), 0.005) << "DC offset, side " << side;
        EXPECT_GT(peak, 0.05f) << "the scene is silent";
        for (std::size_t c = 0; c < take.cueFrames.size(); ++c) {
            // A cue starts with its frame's block of sound, behind the limiter's look-ahead.
            const std::size_t from = take.cueFrames[c] + MasterBus::kLookAhead;
            const std::size_t to = std::min(take.stereo.size() / 2, from + kStartFrames);
            if (from >= to) continue;
            const auto at = [&](std::size_t frame) { return take.stereo.begin() + 2 * static_cast<std::ptrdiff_t>(frame); };
            const float before = LargestStep(std::vector<float>(at(from - std::min(from, kBeforeFrames)), at(from)));
            const float start = LargestStep(std::vector<float>(at(from - 1), at(to)));
            EXPECT_LT(start, before + kClickStep) << "a click as " << take.cues[c] << " starts at frame " << from;
        }
    }

    static void ExpectPhoneGameLoudness(const Scene& scene, const Recording& take) {
        const audio::Loudness measured = MeasureLoudness(take.stereo, 2);
        EXPECT_NEAR(measured.integratedLufs, kTargetLufs, kToleranceLu) << "integrated loudness (LUFS)";
        EXPECT_LE(measured.truePeakDbtp, kTruePeakLimitDbtp) << "true peak (dBTP)";
        const double quiet = LoudnessAt(take, static_cast<std::size_t>(kQuietFromSeconds * kSampleRate), kQuietSeconds);
        for (const std::string& cue : scene.bigMoments) {
            const auto at = std::find(take.cues.begin(), take.cues.end(), cue);
            ASSERT_NE(at, take.cues.end()) << cue << " never sounded";
            const std::size_t frame = take.cueFrames[static_cast<std::size_t>(at - take.cues.begin())];
            EXPECT_GE(LoudestMomentAfter(take, frame), quiet + kOverTheMusicLu) << cue << " against the music";
        }
    }
};

TEST_P(OfflineRender, MixesCleanlyAtAPhoneGamesLoudness) {
    const Scene& scene = GetParam();
    const Recording take = RecordScript(scene.script);
    ASSERT_FALSE(take.stereo.empty());
    ExpectCleanMix(take, scene.seconds);
    for (const std::string& cue : scene.cues) EXPECT_TRUE(take.Heard(cue)) << cue;
    ExpectPhoneGameLoudness(scene, take);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, OfflineRender,
    ::testing::Values(Scene{"BootScreenAndMainMenu", "load Boot\nwait 20\nexpect scene MainMenu\n", 20.0, {"AirPlane", "Helicopter"}, {}},
                      Scene{"LevelWithSmashesALeapAndAWin", kLevelScript, 20.0, {"Gorilla2", "Blast", "BuildingColapse", "Win"},
                            {"BuildingColapse", "Gorilla2", "Blast"}},
                      Scene{"TowerDefenceLevel", kTowerDefenceScript, 14.0, {"TDBuild", "TDWaveStart", "TDEnemyDown"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sb::audio
