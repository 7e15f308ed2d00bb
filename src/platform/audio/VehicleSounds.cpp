/*
 * Synthesises two aircraft clips sample by sample from oscillators and filtered noise. The plane
 * is stereo: for each sample FlybyAt() works out pitch, loudness and pan from one straight flight
 * path, so the three stay in step. The helicopter is mono and gets its rhythm from a slow phase
 * that restarts a decay at each blade. Fixed noise seeds and local state make each call build its
 * clip afresh.
 */
#include "platform/audio/VehicleSounds.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/audio/NoiseGenerator.h"
#include "platform/audio/Synth.h"

namespace sb::audio {
namespace {

constexpr float kSpeedOfSound = 343.0f;

// Where the plane is, seen from the street below.
struct Flyby {
    float pitchFactor;  // Doppler shift: above 1 coming in, below 1 going away
    float loudness;     // swells as it comes overhead
    float pan;          // -1 left to 1 right
};

Flyby FlybyAt(float t, float seconds) {
    constexpr float kSpeed = 90.0f, kClosest = 55.0f;
    // The path is centred on the clip's midpoint. For 3.2 seconds, t = 0 gives x = -144 and
    // distance about 154, so receding is about -84, the pitch factor 1.32 and the pan -0.93.
    const float x = kSpeed * (t - 0.5f * seconds);
    const float distance = std::sqrt(x * x + kClosest * kClosest);
    const float receding = kSpeed * x / distance;
    return {kSpeedOfSound / (kSpeedOfSound + receding), std::pow(kClosest / distance, 1.3f), x / distance};
}

// Fades the start and end so a clip never clicks on or off.
float EdgeFade(float t, float seconds, float fade) {
    // The nearer edge decides: with a 0.3 second fade, 0.15 seconds from either end gives 0.5.
    return std::clamp(std::min(t, seconds - t) / fade, 0.0f, 1.0f);
}

}  // namespace

Clip PlanePass() {
    constexpr float kSeconds = 3.2f, kEngineHz = 92.0f;
    NoiseGenerator noise(3003);
    Phase engine, propeller;
    OnePole drone(800.0f), roar(900.0f), airDepth(900.0f);
    std::vector<float> out(2 * FramesFor(kSeconds));
    for (std::size_t i = 0; i < out.size() / 2; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const Flyby at = FlybyAt(t, kSeconds);
        const float hz = kEngineHz * at.pitchFactor;
        const float buzz = engine.SawAt(hz) + 0.5f * propeller.SquareAt(hz * 2.0f, 0.3f);
        // Tune() changes only the coefficient and keeps the filter's state, so the cutoff can move
        // on every sample without a jump.
        roar.Tune(900.0f + 700.0f * at.loudness);
        airDepth.Tune(900.0f + 700.0f * at.loudness);
        const float air = airDepth.Process(roar.Process(noise.Next()));  // two poles: a rush, not a hiss
        const float s = at.loudness * EdgeFade(t, kSeconds, 0.3f) * (drone.Process(buzz) + 0.8f * air);
        const float angle = (at.pan + 1.0f) * 0.25f * kPi;
        out[2 * i] = s * std::cos(angle);
        out[2 * i + 1] = s * std::sin(angle);
    }
    // Both channels share one scale, which keeps the balance set by the panning.
    NormalizePeak(out, 0.85f);
    return Clip{2, std::move(out)};
}

Clip HelicopterChop() {
    constexpr float kSeconds = 3.0f, kBladeHz = 11.0f, kTailHz = 57.0f;
    NoiseGenerator noise(4004);
    Phase blades, tail, turbine, thump;
    OnePole slapColour(700.0f), slapDepth(700.0f), tailColour(2500.0f), tailDepth(2500.0f);
    std::vector<float> out(FramesFor(kSeconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float blade = blades.Advance(kBladeHz);
        // The blade phase stands in for time here: it wraps 11 times a second, and each wrap
        // throws the decay from nearly 0 back to 1.
        const float slap = Decay(blade, 0.14f);  // each blade passing is a sharp "whop"
        const float whop = slap * (slapDepth.Process(slapColour.Process(noise.Next())) * 3.5f + Sine(thump.Advance(68.0f)));
        const float tailBuzz = 0.25f * Decay(tail.Advance(kTailHz), 0.2f) * tailDepth.Process(tailColour.Process(noise.Next()));
        const float whine = 0.03f * Sine(turbine.Advance(1850.0f));
        // Swells from 0.55 at the ends to 1 at 1.5 seconds.
        const float approach = 0.55f + 0.45f * std::sin(kPi * t / kSeconds);
        out[i] = approach * EdgeFade(t, kSeconds, 0.25f) * (whop + tailBuzz + whine);
    }
    return MonoClip(std::move(out), 0.85f);
}

}  // namespace sb::audio
