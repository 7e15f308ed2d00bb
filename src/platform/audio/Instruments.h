// The voices the game's music is played on when there is no soundfont, each a callable: it gives its
// sample t seconds into the note (called once per sample, t rising) and says how long it rings.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/audio/NoiseGenerator.h"
#include "platform/audio/Synth.h"

namespace sb::audio {

// Filters that sweep within a note are retuned this often (in samples); per sample is
// inaudibly better and several times slower to synthesise.
inline constexpr int kSweepInterval = 32;

// Bright square-and-triangle lead with a little vibrato on held notes.
struct Lead {
    float hz, held;
    Phase phase{}, vibrato{};
    Falloff brightness{0.12f};
    float Seconds() const { return held + 0.06f; }
    float operator()(float t) {
        const float depth = 0.005f * std::min(1.0f, t * 4.0f);
        const float p = phase.Advance(hz * (1.0f + depth * Sine(vibrato.Advance(5.5f))));
        const float body = 0.55f * Square(p, 0.25f, phase.Step()) + 0.45f * Triangle(p);
        return Gate(t, held, 0.006f, 0.06f) * (0.65f + 0.35f * brightness.Next()) * body;
    }
};

// Soft plucked tone for arpeggios and off-beat chords.
struct Pluck {
    Pluck(float pitchHz, float ringSeconds) : hz(pitchHz), ring(ringSeconds), fade(ringSeconds * 0.35f) {}
    float hz, ring;
    Phase phase{};
    OnePole tone{2500.0f};
    Falloff fade;
    float Seconds() const { return ring; }
    float operator()(float t) {
        const float p = phase.Advance(hz);
        const float raw = 0.7f * Triangle(p) + 0.3f * Saw(p, phase.Step());
        return Gate(t, ring - 0.02f, 0.003f, 0.02f) * fade.Next() * tone.Process(raw);
    }
};

// Round bass: triangle with a sine an octave down underneath.
struct Bass {
    float hz, held;
    Phase phase{}, sub{};
    Falloff punch{0.15f};
    float Seconds() const { return held + 0.04f; }
    float operator()(float t) {
        const float body = 0.7f * Triangle(phase.Advance(hz)) + 0.5f * Sine(sub.Advance(hz * 0.5f));
        return Gate(t, held, 0.004f, 0.04f) * (0.7f + 0.3f * punch.Next()) * body;
    }
};

// Growling saw bass whose filter snaps open on each note, for the in-game drive.
struct DriveBass {
    float hz, held;
    Phase phase{}, detuned{};
    StateVariableFilter filter{};
    int sample = 0;
    float Seconds() const { return held + 0.03f; }
    float operator()(float t) {
        if (sample++ % kSweepInterval == 0) filter.Tune(180.0f + 1400.0f * Decay(t, 0.06f), 1.6f);
        const float raw = phase.SawAt(hz) + 0.6f * detuned.SawAt(hz * 1.006f);
        return Gate(t, held, 0.003f, 0.03f) * filter.Process(raw).low;
    }
};

// Slow, dark pad of three detuned saws.
struct Pad {
    float hz, held;
    Phase a{}, b{}, c{};
    OnePole tone{700.0f};
    float Seconds() const { return held + 0.6f; }
    float operator()(float t) {
        const float raw = a.SawAt(hz) + b.SawAt(hz * 1.004f) + c.SawAt(hz * 0.996f);
        return Gate(t, held, 0.35f, 0.6f) * tone.Process(raw) * (1.0f / 3.0f);
    }
};

// Brass stab or held fanfare note: the filter opens as the player blows harder.
struct Brass {
    float hz, held;
    Phase phase{}, vibrato{};
    StateVariableFilter filter{};
    int sample = 0;
    float Seconds() const { return held + 0.12f; }
    float operator()(float t) {
        if (sample++ % kSweepInterval == 0) {
            const float swell = std::min(1.0f, t / 0.05f);
            filter.Tune(300.0f + 2600.0f * swell * (0.75f + 0.25f * Decay(t, 0.2f)), 0.9f);
        }
        const float depth = 0.006f * std::min(1.0f, t * 2.0f);
        const float p = phase.Advance(hz * (1.0f + depth * Sine(vibrato.Advance(6.0f))));
        return Gate(t, held, 0.02f, 0.12f) * filter.Process(Saw(p, phase.Step())).low;
    }
};

// Punchy kick: a sine whose pitch drops from a click to a low thump.
struct Kick {
    Phase phase{};
    Falloff drop{0.035f}, ring{0.11f};
    float Seconds() const { return 0.35f; }
    float operator()(float) { return ring.Next() * Sine(phase.Advance(48.0f + 110.0f * drop.Next())); }
};

// Snare: a short tone for the drum body under band-limited noise for the wires.
struct Snare {
    explicit Snare(std::uint32_t seed) : noise(seed) {}
    NoiseGenerator noise;
    Phase body{};
    StateVariableFilter wires{3500.0f, 0.7f};
    Falloff bodyRing{0.05f}, wireRing{0.065f};
    float Seconds() const { return 0.22f; }
    float operator()(float) {
        const float tone = 0.5f * bodyRing.Next() * Sine(body.Advance(185.0f));
        return tone + 0.8f * wireRing.Next() * wires.Process(noise.Next()).band;
    }
};

// Hi-hat: high-passed noise, closed (short ring) or open (long).
struct HiHat {
    HiHat(std::uint32_t seed, float ringSeconds) : noise(seed), ring(ringSeconds), fade(ringSeconds) {}
    NoiseGenerator noise;
    float ring;
    StateVariableFilter filter{7500.0f, 0.8f};
    Falloff fade;
    float Seconds() const { return ring * 5.0f; }
    float operator()(float) { return fade.Next() * filter.Process(noise.Next()).high; }
};

}  // namespace sb::audio
