// A console script run against the game with its mix recorded through the offline output,
// exactly as `--audio-out` writes it, and read back with the frame each sound cue started at.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio/GameAudio.h"
#include "platform/console/ScriptRunner.h"
#include "platform/engine/Engine.h"
#include "platform/services/SoundPlayer.h"

namespace sb::audio::testing {

inline constexpr std::size_t kFramesPerGameFrame = kSampleRate / 60;

struct Recording {
    std::vector<float> stereo;
    std::vector<std::size_t> cueFrames;  // where each sound cue's first frame was mixed
    std::vector<std::string> cues;
    std::size_t gameFrames = 0;

    bool Heard(const std::string& cue) const { return std::find(cues.begin(), cues.end(), cue) != cues.end(); }
};

// Reads back the float WAV the offline output wrote.
inline std::vector<float> ReadWav(const std::string& path) {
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

// Runs the script frame by frame (1/60 s each) on a fresh engine the caller set up.
inline Recording RecordScript(const std::string& script) {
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

}  // namespace sb::audio::testing
