// Helpers for the audio tests: the real clip bank, built once for the whole run, and small
// hand-made clips whose every sample is known.
#pragma once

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

inline bool Silent(const std::vector<float>& stereo) {
    for (float s : stereo)
        if (s != 0.0f) return false;
    return true;
}

}  // namespace sb::audio::testing
