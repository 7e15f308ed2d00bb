// Helpers for the audio tests: the real clip bank, built once for the whole run, and small
// hand-made clips whose every sample is known.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/audio/Clip.h"
#include "platform/audio/ClipBank.h"
#include "platform/audio/Mixer.h"

namespace sb::audio::testing {

inline const ClipBank& SharedBank() {
    static const ClipBank bank;
    return bank;
}

// Every frame holds the same value (left and right for a stereo clip).
inline Clip ConstantClip(std::size_t frames, float value) { return Clip{1, std::vector<float>(frames, value)}; }

inline Clip ConstantStereoClip(std::size_t frames, float left, float right) {
    Clip clip{2, {}};
    for (std::size_t i = 0; i < frames; ++i) clip.samples.insert(clip.samples.end(), {left, right});
    return clip;
}

// Interleaved stereo, `frames` long, mixed in blocks of `block` frames.
inline std::vector<float> Render(Mixer& mixer, int frames, int block = 256) {
    std::vector<float> out(2 * static_cast<std::size_t>(frames));
    for (int done = 0; done < frames; done += block)
        mixer.Mix(out.data() + 2 * done, std::min(block, frames - done));
    return out;
}

// A sine of `hz` at `amplitude`, mono.
inline Clip SineClip(std::size_t frames, float hz, float amplitude) {
    Clip clip{1, std::vector<float>(frames)};
    for (std::size_t i = 0; i < frames; ++i)
        clip.samples[i] = amplitude * static_cast<float>(std::sin(2.0 * M_PI * hz * static_cast<double>(i) / kSampleRate));
    return clip;
}

// Root-mean-square of one side (0 left, 1 right) over frames [from, to).
inline double Rms(const std::vector<float>& stereo, std::size_t from, std::size_t to, int side = 0) {
    double sum = 0.0;
    for (std::size_t f = from; f < to; ++f) sum += stereo[2 * f + side] * stereo[2 * f + side];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

inline float Peak(const std::vector<float>& stereo) {
    float peak = 0.0f;
    for (float s : stereo) peak = std::max(peak, std::abs(s));
    return peak;
}

// The largest change from one frame to the next on either side: a click shows as a step.
inline float LargestStep(const std::vector<float>& stereo, std::size_t from = 0) {
    float step = 0.0f;
    for (std::size_t i = 2 * (from + 1); i < stereo.size(); ++i) step = std::max(step, std::abs(stereo[i] - stereo[i - 2]));
    return step;
}

inline bool Silent(const std::vector<float>& stereo) {
    for (float s : stereo)
        if (s != 0.0f) return false;
    return true;
}

}  // namespace sb::audio::testing
