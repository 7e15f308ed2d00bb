#include "platform/audio/RoarSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/audio/NoiseGenerator.h"
#include "platform/audio/Synth.h"

namespace sb::audio {
namespace {

// What sets one roar apart from the other.
struct RoarShape {
    float seconds;
    float attack, release;
    float startHz, peakHz, endHz;  // pitch of the growl: up to the peak a third of the way in
    float roughnessHz;             // flutter of the throat, heard as the growl
    float closedFormants[2];       // mouth shape at the start...
    float openFormants[2];         // ...and once fully open
    float openingSeconds;
    float breath;  // share of filtered noise against voice
    std::uint32_t seed;
};

float PitchAt(const RoarShape& shape, float t) {
    const float peakAt = shape.seconds / 3.0f;
    if (t < peakAt) return shape.startHz + (shape.peakHz - shape.startHz) * (t / peakAt);
    return shape.peakHz + (shape.endHz - shape.peakHz) * ((t - peakAt) / (shape.seconds - peakAt));
}

Clip Roar(const RoarShape& shape) {
    NoiseGenerator noise(shape.seed);
    OnePole jitter(25.0f), breathColour(2200.0f);
    Phase voice, flutter;
    StateVariableFilter formant[2], chest(220.0f, 1.2f), rasp(2400.0f, 1.5f);
    Phase sub;
    // The chest heaving as the roar bursts out: a low thump under its first moments.
    Boom heave{95.0f, 38.0f, 0.08f, 0.18f};
    std::vector<float> out(FramesFor(shape.seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float open = std::min(1.0f, t / shape.openingSeconds);
        for (int f = 0; f < 2; ++f)
            formant[f].Tune(shape.closedFormants[f] + (shape.openFormants[f] - shape.closedFormants[f]) * open,
                            f == 0 ? 4.0f : 6.0f);

        const float wobble = 1.0f + 0.3f * jitter.Process(noise.Next());
        const float growl = 0.55f + 0.45f * Sine(flutter.Advance(shape.roughnessHz));
        const float source = growl * voice.SawAt(PitchAt(shape, t) * wobble);
        const float breath = breathColour.Process(noise.Next());

        const float throat = source + shape.breath * 3.0f * breath;
        const float mouth = formant[0].Process(throat).band + 0.7f * formant[1].Process(throat).band;
        const float body = chest.Process(source).low;
        // An octave under the voice, the size of the animal; and a rasp of throat noise
        // that flutters with the growl.
        const float depth = growl * Sine(sub.Advance(0.5f * PitchAt(shape, t) * wobble));
        const float throatNoise = growl * rasp.Process(noise.Next()).band;
        const float envelope = std::min(1.0f, t / shape.attack) *
                               std::min(1.0f, (shape.seconds - t) / shape.release);
        const float voiced = mouth + 0.6f * body + 0.35f * depth + shape.breath * throatNoise;
        out[i] = SoftClip(1.6f * envelope * voiced + 0.5f * heave(t));
    }
    return MonoClip(std::move(out), 0.9f);
}

}  // namespace

Clip GorillaRoar() {
    return Roar({.seconds = 1.6f, .attack = 0.12f, .release = 0.5f,
                 .startHz = 80.0f, .peakHz = 120.0f, .endHz = 70.0f, .roughnessHz = 28.0f,
                 .closedFormants = {450.0f, 900.0f}, .openFormants = {620.0f, 1050.0f},
                 .openingSeconds = 0.3f, .breath = 0.35f, .seed = 1001});
}

Clip GorillaGrowl() {
    return Roar({.seconds = 1.2f, .attack = 0.25f, .release = 0.35f,
                 .startHz = 62.0f, .peakHz = 72.0f, .endHz = 48.0f, .roughnessHz = 41.0f,
                 .closedFormants = {300.0f, 700.0f}, .openFormants = {600.0f, 1150.0f},
                 .openingSeconds = 0.8f, .breath = 0.6f, .seed = 2002});
}

}  // namespace sb::audio
