/*
 * Synthesises impact sounds one sample at a time, layering filtered noise over pitched Boom tones,
 * rounding the sum with SoftClip and passing the buffer to MonoClip. Each sound draws its
 * randomness from a single generator with a fixed seed, so adding, removing or reordering a draw
 * changes what follows it. Filters carry state between samples, so the loops must visit samples in
 * order.
 */
#include "platform/audio/ImpactSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/audio/NoiseGenerator.h"
#include "platform/audio/Synth.h"

namespace sb::audio {
namespace {

float Seconds(std::size_t frame) { return static_cast<float>(frame) / kSampleRate; }

// One piece of debris hitting the ground inside the collapse.
struct Debris {
    std::size_t start, length;
    float cutoffHz, gain;
};

// Walks forward in time, so pieces come out ordered by start. The random part of the gap is
// divided by 0.3 + remaining: over 2.2 seconds it is at most about 0.07 s near the start and about
// 0.2 s near the end. Stopping 0.3 s early leaves room for the last piece to ring.
std::vector<Debris> ScatterDebris(NoiseGenerator& random, float seconds) {
    std::vector<Debris> pieces;
    for (float t = 0.05f; t < seconds - 0.3f;) {
        const float remaining = 1.0f - t / seconds;  // the fall thins out towards the end
        // Braces evaluate their arguments left to right, which fixes the order of the draws:
        // length, cutoff, gain.
        pieces.push_back({FramesFor(t), FramesFor(0.02 + 0.07 * random.Unit()),
                          500.0f + 2500.0f * random.Unit(), (0.3f + 0.7f * random.Unit()) * remaining});
        t += 0.015f + 0.09f * random.Unit() / (0.3f + remaining);
    }
    return pieces;
}

void AddDebris(std::vector<float>& out, const Debris& piece, NoiseGenerator& noise) {
    StateVariableFilter crack(piece.cutoffHz, 1.5f);
    // Cuts a piece off at the end of the buffer; one starting beyond it adds nothing.
    const std::size_t end = std::min(out.size(), piece.start + piece.length);
    for (std::size_t i = piece.start; i < end; ++i) {
        const float t = Seconds(i - piece.start);
        out[i] += piece.gain * Decay(t, 0.015f) * crack.Process(noise.Next()).band;
    }
}

}  // namespace

Clip Blast() {
    NoiseGenerator noise(5005);
    StateVariableFilter fireball;
    Boom boom{90.0f, 32.0f, 0.15f, 0.55f};
    Boom punch{160.0f, 55.0f, 0.02f, 0.06f};  // the shock front, before the boom swells
    OnePole rumbleColour(110.0f), rumbleDepth(110.0f);
    StateVariableFilter pops(1800.0f, 2.0f);
    // A new pop replaces the current level instead of adding to it, so close pops cannot pile up.
    // At the starting chance of 0.002 per sample, about 88 a second begin.
    float pop = 0.0f, popSwell = 0.0f;
    // Multiplying by this once per sample shrinks a pop to about 37% in 5 ms, without an
    // exponential in the loop.
    const float popFall = std::exp(-1.0f / (0.005f * kSampleRate));
    std::vector<float> out(FramesFor(2.4));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        // Retuned before each Process call, which is why the filter needs no settings where it is
        // declared.
        fireball.Tune(180.0f + 6000.0f * Decay(t, 0.22f), 0.8f);
        const float burst = std::min(1.0f, t / 0.003f) * Decay(t, 0.5f) * fireball.Process(noise.Next()).low;
        // Burning debris popping: each pop a few milliseconds of band-passed noise that
        // swells in over half a millisecond, a crackle rather than a row of clicks.
        if (noise.Unit() < 0.002f * Decay(t, 0.6f)) pop = 0.5f + 0.5f * noise.Unit();
        pop *= popFall;
        popSwell += 0.05f * (pop - popSwell);
        const float crackle = 3.0f * popSwell * pops.Process(noise.Next()).band;
        // Rolling low noise that outlasts the fireball, as the blast echoes off the city.
        const float rumble = 6.0f * Decay(t, 0.9f) * rumbleDepth.Process(rumbleColour.Process(noise.Next()));
        out[i] = SoftClip(2.0f * (1.2f * burst + 0.9f * boom(t) + 0.5f * punch(t) + 0.6f * crackle + rumble));
    }
    return MonoClip(std::move(out), 0.95f);
}

Clip Hit() {
    NoiseGenerator noise(6006);
    OnePole dull(900.0f);
    Boom thud{140.0f, 50.0f, 0.03f, 0.07f};
    Boom body{70.0f, 32.0f, 0.05f, 0.16f};  // the weight of the fall under the blow
    std::vector<float> out(FramesFor(0.45));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        const float smack = Decay(t, 0.012f) * dull.Process(noise.Next());
        out[i] = SoftClip(1.5f * (thud(t) + 1.5f * smack + 0.8f * body(t)));
    }
    return MonoClip(std::move(out), 0.9f);
}

Clip BuildingCollapse() {
    constexpr float kSeconds = 2.2f;
    NoiseGenerator noise(7007);
    OnePole rumbleColour(160.0f), rumbleDepth(160.0f), shudder(5.0f);
    std::vector<float> out(FramesFor(kSeconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        // Rises over 0.15 s, holds, then falls over the last 0.7 s: at 1.85 s the second factor is
        // 0.35 / 0.7, or half.
        const float swell = std::min(1.0f, t / 0.15f) * std::min(1.0f, (kSeconds - t) / 0.7f);
        // Noise slowed by the 5 Hz filter makes the loudness waver; the 0.6 floor keeps the rumble
        // from dropping out when it crosses zero.
        const float wobble = 0.6f + 4.0f * std::abs(shudder.Process(noise.Next()));
        const float rumble = rumbleDepth.Process(rumbleColour.Process(noise.Next()));
        out[i] = 12.0f * swell * wobble * rumble;
    }
    // The whole scatter is drawn before the first piece sounds, and then the pieces take their
    // noise from the same generator in turn.
    for (const Debris& piece : ScatterDebris(noise, kSeconds)) AddDebris(out, piece, noise);
    // Floors giving way: a few heavy thumps under the debris.
    for (float at : {0.1f, 0.55f, 1.1f}) {
        // Each thump gets a fresh Boom and its own clock, so it starts from the beginning of its
        // sweep.
        Boom floor{80.0f, 35.0f, 0.06f, 0.25f};
        const std::size_t start = FramesFor(at), end = std::min(out.size(), start + FramesFor(1.0));
        for (std::size_t i = start; i < end; ++i) out[i] += 0.5f * floor(Seconds(i - start));
    }
    // Rounded once, after rumble, debris and thumps are summed, so that overlaps are bent
    // together; clipping the layers separately would let their sum rise again.
    for (float& s : out) s = SoftClip(s);
    return MonoClip(std::move(out), 0.9f);
}

Clip Gunshot() {
    NoiseGenerator noise(8008);
    StateVariableFilter snap(2500.0f, 0.7f);
    OnePole echo(1200.0f);
    Boom kick{220.0f, 90.0f, 0.01f, 0.03f};
    std::vector<float> out(FramesFor(0.35));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        // One draw feeds both filters, so crack and tail are colourings of the same noise; a
        // second draw would make them unrelated.
        const float n = noise.Next();
        const float crack = Decay(t, 0.006f) * 2.0f * snap.Process(n).high;
        const float tail = 0.3f * Decay(t, 0.09f) * echo.Process(n);
        out[i] = SoftClip(2.5f * (crack + 0.8f * kick(t) + tail));
    }
    return MonoClip(std::move(out), 0.9f);
}

}  // namespace sb::audio
