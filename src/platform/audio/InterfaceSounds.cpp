/*
 * Builds the click sample by sample from high-passed noise and two decaying sines, then hands the
 * finished buffer to MonoClip.
 */
#include "platform/audio/InterfaceSounds.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/audio/Synth.h"
#include "platform/audio/NoiseGenerator.h"

namespace sb::audio {

Clip ButtonClick() {
    NoiseGenerator noise(7);
    StateVariableFilter crisp(4000.0f, 0.7f);
    std::vector<float> out(FramesFor(0.03));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // The tick's decay constant is 1.5 ms against the body's 5 ms, so the 900 Hz tone outlasts
        // the snap.
        const float tick = Decay(t, 0.0015f) * (0.5f * crisp.Process(noise.Next()).high + std::sin(kTwoPi * 2600.0f * t));
        const float body = 0.4f * Decay(t, 0.005f) * std::sin(kTwoPi * 900.0f * t);
        out[i] = tick + body;
    }
    return MonoClip(std::move(out), 0.7f);
}

}  // namespace sb::audio
