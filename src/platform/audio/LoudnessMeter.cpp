/*
 * Feeds the samples to a libebur128 meter that lives for one call, so no measurement affects the
 * next; both early exits return the default -inf readings.
 */
#include "platform/audio/LoudnessMeter.h"

#include <ebur128.h>

#include <algorithm>

#include "platform/audio/Clip.h"

namespace sb::audio {
namespace {

double ToDb(double gain) { return gain > 0.0 ? 20.0 * std::log10(gain) : -HUGE_VAL; }

}  // namespace

Loudness MeasureLoudness(std::span<const float> samples, int channels) {
    Loudness result;
    if (channels < 1 || channels > 2 || samples.size() < static_cast<std::size_t>(channels)) return result;
    ebur128_state* meter = ebur128_init(static_cast<unsigned>(channels), kSampleRate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    if (!meter) return result;
    // Integer division drops an incomplete last frame: 5 stereo samples give 2 frames.
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    double integrated = -HUGE_VAL;
    if (ebur128_add_frames_float(meter, samples.data(), frames) == EBUR128_SUCCESS &&
        ebur128_loudness_global(meter, &integrated) == EBUR128_SUCCESS)
        result.integratedLufs = integrated;
    // The louder channel's linear peak counts: 0.5 becomes about -6 dBTP, and 0 turns into -inf in
    // ToDb.
    double peak = 0.0;
    for (int c = 0; c < channels; ++c) {
        double channelPeak = 0.0;
        if (ebur128_true_peak(meter, static_cast<unsigned>(c), &channelPeak) == EBUR128_SUCCESS) peak = std::max(peak, channelPeak);
    }
    result.truePeakDbtp = ToDb(peak);
    ebur128_destroy(&meter);
    return result;
}

}  // namespace sb::audio
