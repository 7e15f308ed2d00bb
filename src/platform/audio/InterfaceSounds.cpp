/*
 * Writes the button tick straight into a sample buffer, and builds the jingles by placing
 * instrument notes on a Score. Notes start at beat positions but are held for seconds, so lengths
 * go through BeatSeconds first. Finish consumes the score and therefore comes last.
 */
#include "platform/audio/InterfaceSounds.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/audio/Instruments.h"
#include "platform/audio/NoiseGenerator.h"
#include "platform/audio/Score.h"

namespace sb::audio {

Clip ButtonClick() {
    NoiseGenerator noise(7);
    StateVariableFilter crisp(4000.0f, 0.7f);
    std::vector<float> out(FramesFor(0.03));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // The pitch is constant, so the phase can come straight from t; a gliding pitch would need
        // it accumulated.
        const float tick = Decay(t, 0.0015f) * (0.5f * crisp.Process(noise.Next()).high + std::sin(kTwoPi * 2600.0f * t));
        const float body = 0.4f * Decay(t, 0.005f) * std::sin(kTwoPi * 900.0f * t);
        out[i] = tick + body;
    }
    return MonoClip(std::move(out), 0.7f);
}

Clip WinFanfare() {
    Score score(150.0, 5.0, Score::Ending::Stops);
    // G, C, E, G climbing in triplets, then the top C held over a full chord.
    static constexpr float kClimb[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) {
        const float held = static_cast<float>(score.BeatSeconds()) * 0.3f;
        // Dividing by 3.0 keeps the fraction; integer division would put the first three notes
        // together on beat 0. Each is held 0.3 of a beat, letting go just before the next.
        score.Add(i / 3.0, 0.1f, 0.4f, Brass{NoteHz(kClimb[i]), held});
    }
    const float longNote = static_cast<float>(score.BeatSeconds()) * 2.8f;
    // The climb's last note falls on beat 1; everything from here on shares beat 1.5 and must move
    // together.
    score.Add(1.5, 0.1f, 0.45f, Brass{NoteHz(84), longNote});
    for (float tone : {60.0f, 64.0f, 67.0f}) score.Add(1.5, -0.3f, 0.25f, Brass{NoteHz(tone), longNote});
    score.Add(1.5, 0.0f, 0.5f, Bass{NoteHz(36), longNote});
    score.Add(1.5, 0.0f, 0.6f, Kick{});
    score.Add(1.5, 0.3f, 0.25f, HiHat{11, 0.25f});  // cymbal crash on the arrival
    return std::move(score).Finish(0.85f);
}

Clip FailJingle() {
    Score score(110.0, 6.0, Score::Ending::Stops);
    // G, F sharp, F, E: each step down a semitone, the last one left hanging.
    static constexpr float kSteps[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        // The first three notes leave a fifth of a beat before the next; the last starts on beat 3
        // and is held to 5.6.
        const float beats = i < 3 ? 0.8f : 2.6f;
        const float held = static_cast<float>(score.BeatSeconds()) * beats;
        score.Add(i, 0.0f, 0.45f, Brass{NoteHz(kSteps[i]), held});
        // 24 semitones down is two octaves, so the bass shadows the tune: 67 over 43.
        score.Add(i, 0.0f, 0.4f, Bass{NoteHz(kSteps[i] - 24.0f), held});
    }
    return std::move(score).Finish(0.85f);
}

}  // namespace sb::audio
