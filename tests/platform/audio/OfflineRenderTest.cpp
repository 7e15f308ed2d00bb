// The game's own mix, recorded through the offline output exactly as `--audio-out` writes it,
// for whole scenes: the menus, and a level with smashes, a leap and a win.  What a player
// would hear as crackle, thumps or clicks is measured here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestClips.h"
#include "platform/audio/GameAudio.h"
#include "platform/console/ScriptRunner.h"
#include "support/EngineFixture.h"

namespace sb::audio {
namespace {

using testing::LargestStep;

constexpr std::size_t kFramesPerGameFrame = kSampleRate / 60;
const float kMinusOneDb = std::pow(10.0f, -1.0f / 20.0f);
// A sound that starts with a step is heard as a click: its first moments are rougher (larger
// steps between neighbouring samples) than what was playing just before, by more than this.
// Only the first moments count: after them an explosion's own noise is meant to be rough.
constexpr float kClickStep = 0.1f;
constexpr std::size_t kStartFrames = 32, kBeforeFrames = 441;

struct Recording {
    std::vector<float> stereo;
    std::vector<std::size_t> cueFrames;  // where each sound cue's first frame was mixed
    std::vector<std::string> cues;
    std::size_t gameFrames = 0;
};

// Reads back the float WAV the offline output wrote.
std::vector<float> ReadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::uint32_t size = 0;
        std::memcpy(&size, &bytes[at + 4], 4);
        if (std::memcmp(&bytes[at], "data", 4) == 0) {
            std::vector<float> samples(std::min<std::size_t>(size, bytes.size() - at - 8) / sizeof(float));
            std::memcpy(samples.data(), &bytes[at + 8], samples.size() * sizeof(float));
            return samples;
        }
        at += 8 + size;
    }
    ADD_FAILURE() << path << " has no data chunk";
    return {};
}

class OfflineRender : public sb::testing::GameTest {
protected:
    Recording Record(const std::string& script) {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("silverback-render-" + std::to_string(::getpid()) + ".wav")).string();
        Recording take;
        {
            auto audio = GameAudio::Start(path, false);
            EXPECT_NE(audio, nullptr);
            if (!audio) return take;
            console::Host host;
            std::size_t seen = 0;
            host.runFrame = [&] {
                const std::uint64_t before = audio->mixer().FramesMixed();
                Engine::Get().RunFrame(1.0f / 60.0f);
                ++take.gameFrames;
                const auto& events = SoundPlayer::Instance()->Events();
                for (; seen < events.size(); ++seen) {
                    if (events[seen].kind != SoundEvent::Kind::Sound) continue;
                    take.cueFrames.push_back(before);
                    take.cues.push_back(events[seen].clip);
                }
            };
            host.screenshot = [](const std::string&) { return false; };
            std::ostringstream out, err;
            host.out = &out;
            EXPECT_EQ(console::RunScriptText("render", script, host, err), 0) << err.str();
        }
        take.stereo = ReadWav(path);
        std::filesystem::remove(path);
        return take;
    }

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

    static bool Heard(const Recording& take, const std::string& cue) {
        return std::find(take.cues.begin(), take.cues.end(), cue) != take.cues.end();
    }
};

TEST_F(OfflineRender, TheBootScreenAndMainMenuMixCleanly) {
    const Recording take = Record("load Boot\nwait 20\nexpect scene MainMenu\n");
    ExpectCleanMix(take, 20.0);
    for (const char* cue : {"AirPlane", "Helicopter"}) EXPECT_TRUE(Heard(take, cue)) << cue;
}

TEST_F(OfflineRender, ALevelWithSmashesALeapAndAWinMixesCleanly) {
    const Recording take = Record(R"(
prefs set int TargetValue 2
prefs set int GorillaMat 1
load Sandbox
frames 2
spawn Building 6 0 0 Tower
spawn StaticCar -5 0 3 Parked
spawn SmallBuilding 0 0 4 Depot
add "Depot" MapMarker
spawn SmallBuilding 0 0 -4 Shed
add "Shed" MapMarker
frames 2
set PlayerManager.gorillaPower 50
call PlayerManager.OnAttackPress
wait 1.5
expect "Depot".exists == false
press SpecialAttack
wait 8
until InGameUIManager.WinScreen.active == true 10
expect sound Win
wait 6
)");
    ASSERT_FALSE(take.stereo.empty());
    ExpectCleanMix(take, 20.0);
    for (const char* cue : {"Gorilla2", "Blast", "BuildingColapse", "Win"}) EXPECT_TRUE(Heard(take, cue)) << cue;
}

}  // namespace
}  // namespace sb::audio
