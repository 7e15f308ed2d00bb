// Building blocks for synthesising the game's sounds: oscillators, filters, envelopes
// and the few buffer chores every clip needs.  All run at kSampleRate.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/audio/Clip.h"

namespace sb::audio {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTwoPi = 2.0f * kPi;

std::size_t FramesFor(double seconds);
float NoteHz(float midiNote);  // 69 is A4 at 440 Hz

// Oscillator shapes, given a phase in [0, 1).  They run for every sample of every note,
// so they live here to be inlined.

// A polynomial good to about -75 dB, several times cheaper than std::sin.
inline float Sine(float phase) {
    float x = 0.5f - phase;  // sin(2*pi*phase) == sin(2*pi*x), x in (-0.5, 0.5]
    if (x > 0.25f) x = 0.5f - x;
    if (x < -0.25f) x = -0.5f - x;
    const float y = kTwoPi * x, y2 = y * y;
    return y * (1.0f - y2 / 6.0f * (1.0f - y2 / 20.0f * (1.0f - y2 / 42.0f)));
}
// The polynomial correction that rounds off a unit jump at phase 0 over the samples
// either side of it (PolyBLEP), given the phase step per sample.  Subtracting it from a
// waveform's steps removes most of the harmonics that would fold back below Nyquist.
inline float PolyBlep(float phase, float step) {
    if (phase < step) {
        const float x = phase / step;
        return x + x - x * x - 1.0f;
    }
    if (phase > 1.0f - step) {
        const float x = (phase - 1.0f) / step;
        return x * x + x + x + 1.0f;
    }
    return 0.0f;
}

// Band-limited saw and pulse: `step` is the phase advance per sample (Phase::Step()).
inline float Saw(float phase, float step) { return 2.0f * phase - 1.0f - PolyBlep(phase, step); }
inline float Square(float phase, float duty, float step) {
    const float fall = phase + (1.0f - duty) < 1.0f ? phase + (1.0f - duty) : phase - duty;
    return (phase < duty ? 1.0f : -1.0f) + PolyBlep(phase, step) - PolyBlep(fall, step);
}
// The triangle's harmonics fall by 12 dB an octave, so it needs no correction at our pitches.
inline float Triangle(float phase) { return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase; }

// Running phase of an oscillator whose pitch (0 up to kSampleRate) may change every sample.
class Phase {
public:
    float Advance(float hz) {
        step_ = hz * (1.0f / static_cast<float>(kSampleRate));
        value_ += step_;
        if (value_ >= 1.0f) value_ -= 1.0f;
        return value_;
    }
    float Step() const { return step_; }  // the last advance, for the band-limited shapes
    // Advances and gives the band-limited shape at the new phase.
    float SawAt(float hz);
    float SquareAt(float hz, float duty);

private:
    float value_ = 0.0f;
    float step_ = 0.0f;
};

inline float Phase::SawAt(float hz) {
    const float p = Advance(hz);
    return Saw(p, step_);
}
inline float Phase::SquareAt(float hz, float duty) {
    const float p = Advance(hz);
    return Square(p, duty, step_);
}

// One-pole low-pass: cheap smoothing for rumbles, drones and noise colour.
class OnePole {
public:
    explicit OnePole(float cutoffHz) { Tune(cutoffHz); }
    void Tune(float cutoffHz);
    float Process(float input) {
        state_ += coefficient_ * (input - state_);
        return state_;
    }

private:
    float coefficient_ = 1.0f;
    float state_ = 0.0f;
};

// Exponential fall from 1, one sample per call: what Decay() gives, without an exp() per sample.
class Falloff {
public:
    explicit Falloff(float timeConstant);
    float Next() {
        const float now = level_;
        level_ *= factor_;
        return now;
    }

private:
    float factor_;
    float level_ = 1.0f;
};

// State-variable filter (trapezoidal form, stable at any cutoff below Nyquist).  One call
// gives all three responses; formants use the band-pass, sweeps the low-pass.
class StateVariableFilter {
public:
    struct Output {
        float low, band, high;
    };
    StateVariableFilter() = default;
    StateVariableFilter(float cutoffHz, float q) { Tune(cutoffHz, q); }
    void Tune(float cutoffHz, float q);
    Output Process(float input) {
        const float v3 = input - ic2_;
        const float v1 = a1_ * ic1_ + a2_ * v3;
        const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        return {v2, v1, input - k_ * v1 - v2};
    }

private:
    float a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f, k_ = 1.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

// Linear attack, hold while the note is held, linear release after `held` seconds.
inline float Gate(float t, float held, float attack, float release) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    if (t < held) return 1.0f;
    return std::max(0.0f, 1.0f - (t - held) / release);
}
float Decay(float t, float timeConstant);  // exp(-t / timeConstant)
float SoftClip(float x);                   // gentle saturation, stays inside (-1, 1)

// A sine whose pitch drops from `fromHz` to `toHz` (time constant `drop`) as it rings away
// (time constant `ring`): the low thump under every impact and roar.
struct Boom {
    float fromHz, toHz, drop, ring;
    Phase phase{};
    float operator()(float t) {
        return Decay(t, ring) * Sine(phase.Advance(toHz + (fromHz - toHz) * Decay(t, drop)));
    }
};

// Scales the samples so the loudest one reaches `peak`; silence stays silence.
void NormalizePeak(std::vector<float>& samples, float peak);
Clip MonoClip(std::vector<float> samples, float peak);

}  // namespace sb::audio
