/*
 * Measures how loud a clip is, scales it to a target level, and tidies its ends. Both matching
 * functions go through ScaleBy, which lets the peak ceiling win over the target. The bank trims a
 * one-shot before fading it, so that the fade lands on the final edge, and matches its level last.
 */
#include "platform/audio/ClipLevels.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/LoudnessMeter.h"
#include "platform/audio/Synth.h"

namespace sb::audio {
namespace {

constexpr double kMomentSeconds = 0.1;

// Divides by 20 because this gain is for amplitude: -6 dB gives about 0.5.
float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }

float Peak(const Clip& clip) {
    float peak = 0.0f;
    for (float s : clip.samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// Moves the clip's level by `db`, as far as `peakCeiling` lets it.
void ScaleBy(Clip& clip, float db, float peakCeiling) {
    const float peak = Peak(clip);
    // A silent clip has nothing to scale and would divide by zero below.
    if (peak <= 0.0f) return;
    // With a peak of 0.5 and a ceiling of 0.708, +6 dB asks for about 2.0 but gets 1.416, so the
    // clip stays under its target.
    const float scale = std::min(DbToGain(db), peakCeiling / peak);
    for (float& s : clip.samples) s *= scale;
}

}  // namespace

float LoudestMomentDb(const Clip& clip) {
    const std::size_t frames = clip.Frames();
    if (frames == 0) return -INFINITY;
    // A clip shorter than the window is averaged over its own length.
    const std::size_t window = std::min(frames, FramesFor(kMomentSeconds));
    const auto channels = static_cast<std::size_t>(clip.channels);
    // A running sum over the window, one frame in and one out per step.
    double sum = 0.0, loudest = 0.0;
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
    // Silence gives minus infinity, which MatchLoudness takes as a sign to leave the clip alone.
    return meanPower > 0.0 ? static_cast<float>(10.0 * std::log10(meanPower)) : -INFINITY;
}

void MatchLoudness(Clip& clip, float targetDb, float peakCeiling) {
    const float now = LoudestMomentDb(clip);
    if (std::isfinite(now)) ScaleBy(clip, targetDb - now, peakCeiling);
}

void MatchIntegratedLoudness(Clip& clip, float targetLufs, float peakCeiling) {
    const double now = MeasureLoudness(clip.samples, clip.channels).integratedLufs;
    if (std::isfinite(now)) ScaleBy(clip, targetLufs - static_cast<float>(now), peakCeiling);
}

// At -48 dB and a peak of 1.0 the floor is about 0.004. A frame goes only if all its channels are
// at or under it; an all-zero clip ends up empty.
void TrimSilentTail(Clip& clip, float belowPeakDb) {
    const float peak = Peak(clip);
    const float floor = peak * DbToGain(belowPeakDb);
    const auto channels = static_cast<std::size_t>(clip.channels);
    std::size_t keep = clip.Frames();
    auto silent = [&](std::size_t frame) {
        for (std::size_t c = 0; c < channels; ++c)
            if (std::abs(clip.samples[frame * channels + c]) > floor) return false;
        return true;
    };
    while (keep > 0 && silent(keep - 1)) --keep;
    clip.samples.resize(keep * channels);
}

void FadeEdges(Clip& clip, double inSeconds, double outSeconds) {
    const std::size_t frames = clip.Frames();
    const auto channels = static_cast<std::size_t>(clip.channels);
    auto fade = [&](std::size_t length, auto frameAt) {
        // In a clip shorter than the two fades together they overlap, and their gains multiply.
        length = std::min(length, frames);
        for (std::size_t i = 0; i < length; ++i) {
            // From exactly 0 at the edge to just short of 1 where the fade meets the clip.
            const float gain = 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(length));
            for (std::size_t c = 0; c < channels; ++c) clip.samples[frameAt(i) * channels + c] *= gain;
        }
    };
    fade(FramesFor(inSeconds), [](std::size_t i) { return i; });
    // Counts back from the last frame, so the gain reaches 0 at the very end.
    fade(FramesFor(outSeconds), [&](std::size_t i) { return frames - 1 - i; });
}

}  // namespace sb::audio
