/*
 * Measures and reshapes a clip in place, working on interleaved samples in whole frames so that
 * channels stay level with each other. MatchLoudness takes its gain from LoudestMomentDb, while
 * FadeEdges works independently of both. A fade can only lower what it covers, so run after
 * matching it keeps the peak ceiling.
 */
#include "platform/audio/ClipLevels.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Synth.h"

namespace sb::audio {
namespace {

constexpr double kMomentSeconds = 0.1;

float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }

}  // namespace

float LoudestMomentDb(const Clip& clip) {
    const std::size_t frames = clip.Frames();
    if (frames == 0) return -INFINITY;
    const std::size_t window = std::min(frames, FramesFor(kMomentSeconds));
    const auto channels = static_cast<std::size_t>(clip.channels);
    // A running sum over the window, one frame in and one out per step.
    double sum = 0.0, loudest = 0.0;
    // Averages the squares over the channels, so a stereo clip with equal sides measures the same
    // as its mono version.
    auto power = [&](std::size_t frame) {
        double p = 0.0;
        for (std::size_t c = 0; c < channels; ++c) p += clip.samples[frame * channels + c] * clip.samples[frame * channels + c];
        return p / static_cast<double>(channels);
    };
    for (std::size_t f = 0; f < window; ++f) sum += power(f);
    loudest = sum;
    for (std::size_t f = window; f < frames; ++f) {
        sum += power(f) - power(f - window);
        loudest = std::max(loudest, sum);
    }
    const double meanPower = loudest / static_cast<double>(window);
    return meanPower > 0.0 ? static_cast<float>(10.0 * std::log10(meanPower)) : -INFINITY;
}

void MatchLoudness(Clip& clip, float targetDb, float peakCeiling) {
    const float now = LoudestMomentDb(clip);
    // Silence measures as minus infinity; going on would multiply zeros by an infinite gain and
    // fill the clip with NaN.
    if (!std::isfinite(now)) return;
    float peak = 0.0f;
    for (float s : clip.samples) peak = std::max(peak, std::abs(s));
    // The smaller gain wins: from -20 to -14 dB asks for about 2.0, but a peak of 0.6 under a
    // ceiling of 0.9 allows 1.5.
    const float scale = std::min(DbToGain(targetDb - now), peakCeiling / peak);
    for (float& s : clip.samples) s *= scale;
}

void FadeEdges(Clip& clip, double inSeconds, double outSeconds) {
    const std::size_t frames = clip.Frames();
    const auto channels = static_cast<std::size_t>(clip.channels);
    auto fade = [&](std::size_t length, auto frameAt) {
        // On a clip shorter than its fades the two overlap and their gains multiply.
        length = std::min(length, frames);
        for (std::size_t i = 0; i < length; ++i) {
            // From exactly 0 at the edge to just short of 1 where the fade meets the clip.
            const float gain = 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(length));
            for (std::size_t c = 0; c < channels; ++c) clip.samples[frameAt(i) * channels + c] *= gain;
        }
    };
    fade(FramesFor(inSeconds), [](std::size_t i) { return i; });
    fade(FramesFor(outSeconds), [&](std::size_t i) { return frames - 1 - i; });
}

}  // namespace sb::audio
