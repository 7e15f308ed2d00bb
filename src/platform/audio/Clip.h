// A sound held in memory: interleaved float samples at the mixer's rate, mono or stereo,
// with the mixer bus it plays on.
#pragma once

#include <cstddef>
#include <vector>

namespace sb::audio {

inline constexpr int kSampleRate = 44100;

// The groups the mix is balanced in; each has its own level under the game's sound switch.
enum class Bus { Music, Effects, Interface };

struct Clip {
    int channels = 1;  // 1: mono, 2: interleaved left/right
    std::vector<float> samples;
    Bus bus = Bus::Effects;
    bool ducksMusic = false;  // big moments (roars, blasts, collapses) pull the music down under them

    std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
};

}  // namespace sb::audio
