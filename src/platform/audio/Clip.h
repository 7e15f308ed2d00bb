// A sound held in memory: interleaved float samples at the mixer's rate, mono or stereo.
#pragma once

#include <cstddef>
#include <vector>

namespace sb::audio {

inline constexpr int kSampleRate = 44100;

struct Clip {
    int channels = 1;  // 1: mono, 2: interleaved left/right
    std::vector<float> samples;

    std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
};

}  // namespace sb::audio
