/*
 * Holds the out-of-line maths of the synthesis blocks: tuning turns frequencies and time constants
 * into per-sample coefficients, which the inline Process() and Next() then apply.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sb::audio {

std::size_t FramesFor(double seconds) {
    return seconds > 0.0 ? static_cast<std::size_t>(std::lround(seconds * kSampleRate)) : 0;
}

float NoteHz(float midiNote) { return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f); }

void OnePole::Tune(float cutoffHz) {
    coefficient_ = 1.0f - std::exp(-kTwoPi * cutoffHz / static_cast<float>(kSampleRate));
}

Falloff::Falloff(float timeConstant)
    : factor_(std::exp(-1.0f / (timeConstant * static_cast<float>(kSampleRate)))) {}

void StateVariableFilter::Tune(float cutoffHz, float q) {
    // tan() runs off to infinity at half the sample rate, so the cutoff is held at 0.45 of it to
    // keep g finite.
    const float nyquistSafe = std::min(cutoffHz, 0.45f * static_cast<float>(kSampleRate));
    const float g = std::tan(kPi * nyquistSafe / static_cast<float>(kSampleRate));
    k_ = 1.0f / q;
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

float Decay(float t, float timeConstant) { return std::exp(-t / timeConstant); }
float SoftClip(float x) { return std::tanh(x); }

void NormalizePeak(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    // Silence leaves early: the scale would be infinite, and zero times infinity makes every
    // sample NaN.
    if (loudest == 0.0f) return;
    const float scale = peak / loudest;
    for (float& s : samples) s *= scale;
}

Clip MonoClip(std::vector<float> samples, float peak) {
    NormalizePeak(samples, peak);
    return Clip{1, std::move(samples)};
}

}  // namespace sb::audio
