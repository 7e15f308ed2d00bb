/*
 * Composes each loop as four bars of four beats on a 16-beat score, adding every note at an
 * absolute beat. Notes are summed into the page, so the code is free to write layer after layer
 * over the same bars. Finish then scales the whole page to one shared peak, which means the gains
 * here set the balance within a loop, not its final loudness.
 */
#include "platform/audio/MusicLoops.h"

#include <cstdint>
#include <span>
#include <utility>

#include "platform/audio/Instruments.h"
#include "platform/audio/Score.h"

namespace sb::audio {
namespace {

// Start and length are in beats, so a tune keeps its rhythm when the score's tempo changes.
struct Note {
    float beat, beats, midi;
};

struct Chord {
    float root;      // bass note
    float tones[3];  // voiced close together in the middle register
};

constexpr float kMusicPeak = 0.8f;

float Held(const Score& score, float beats) { return static_cast<float>(score.BeatSeconds()) * beats; }

// Each note asks for nine tenths of its written length: a half-beat note at 120 beats a minute
// gets 0.225 s instead of 0.25.
void AddMelody(Score& score, std::span<const Note> notes, float pan, float gain) {
    for (const Note& n : notes)
        score.Add(n.beat, pan, gain, Lead{NoteHz(n.midi), Held(score, n.beats * 0.9f)});
}

}  // namespace

Clip MenuMusic() {
    Score score(120.0, 16.0, Score::Ending::Loops);
    // These notes fill the sixteen beats without a rest. Starts are absolute, so lengthening one
    // note means moving those after it.
    static constexpr Note kTune[] = {
        {0, .5f, 76},  {.5f, .5f, 79},  {1, 1, 84},    {2, .5f, 79},   {2.5f, .5f, 76},  {3, 1, 79},
        {4, .5f, 81},  {4.5f, .5f, 79}, {5, 1, 76},    {6, .5f, 72},   {6.5f, .5f, 76},  {7, 1, 81},
        {8, .5f, 77},  {8.5f, .5f, 81}, {9, 1, 84},    {10, .5f, 81},  {10.5f, .5f, 77}, {11, .5f, 79},
        {11.5f, .5f, 81}, {12, .5f, 79}, {12.5f, .5f, 77}, {13, .5f, 74}, {13.5f, .5f, 71}, {14, 1, 74},
        {15, 1, 67},
    };
    AddMelody(score, kTune, 0.15f, 0.45f);

    // C, A minor, F, G: one bar each.
    static constexpr Chord kBars[] = {
        {48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {59, 62, 67}}};
    static constexpr float kBounce[] = {0, 7, 12, 7};  // root, fifth, octave, fifth
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& chord = kBars[bar];
        for (int q = 0; q < 4; ++q) {
            const float beat = static_cast<float>(bar * 4 + q);
            // Semitones are added to the MIDI number before the conversion to hertz: in the first
            // bar the bass plays 48, 55, 60, 55.
            score.Add(beat, 0.0f, 0.55f, Bass{NoteHz(chord.root + kBounce[q]), Held(score, 0.8f)});
            if (q % 2 == 1)  // the "pah" of oom-pah
                for (float tone : chord.tones) score.Add(beat, -0.35f, 0.18f, Pluck{NoteHz(tone), 0.35f});
            if (q % 2 == 0) score.Add(beat, 0.0f, 0.35f, Kick{});
            // The hat falls between the beats, and its seed runs from 1 to 16 so that no two hits
            // share one.
            score.Add(beat + 0.5f, 0.4f, 0.08f, HiHat{static_cast<std::uint32_t>(bar * 4 + q + 1), 0.02f});
        }
    }
    // Finish can only be called on an expiring score, because it moves the sample buffer out; the
    // score is spent afterwards.
    return std::move(score).Finish(kMusicPeak);
}

Clip IntroMusic() {
    Score score(76.0, 16.0, Score::Ending::Loops);
    // A minor, F, D minor, E: the E major chord pulls back into the loop.
    static constexpr Chord kBars[] = {
        {45, {57, 60, 64}}, {41, {53, 57, 60}}, {38, {53, 57, 62}}, {40, {52, 56, 59}}};
    static constexpr int kArpeggio[] = {0, 1, 2, 3, 2, 1, 2, 3};  // 3 is the root an octave up
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& chord = kBars[bar];
        const float start = static_cast<float>(bar * 4);
        for (float tone : chord.tones) score.Add(start, 0.0f, 0.22f, Pad{NoteHz(tone), Held(score, 3.6f)});
        score.Add(start, 0.0f, 0.5f, Bass{NoteHz(chord.root - 12.0f), Held(score, 3.8f)});
        for (int step = 0; step < 8; ++step) {
            const int index = kArpeggio[step];
            // Indices 0 to 2 play the chord an octave up, and 3 plays its first tone two octaves
            // up: the first bar climbs 69, 72, 76, 81.
            const float tone = index < 3 ? chord.tones[index] + 12.0f : chord.tones[0] + 24.0f;
            const float pan = step % 2 == 0 ? -0.45f : 0.45f;
            score.Add(start + 0.5f * static_cast<float>(step), pan, 0.2f, Pluck{NoteHz(tone), 0.7f});
        }
        // A slow heartbeat: thump-thump on the first beat of every bar.
        score.Add(start, 0.0f, 0.45f, Kick{});
        // The second thump comes 0.4 of a beat later, about 0.32 s at this tempo.
        score.Add(start + 0.4f, 0.0f, 0.3f, Kick{});
    }
    return std::move(score).Finish(kMusicPeak);
}

Clip IngameMusic() {
    Score score(140.0, 16.0, Score::Ending::Loops);
    static constexpr float kRoots[] = {40, 40, 36, 38};             // E, E, C, D
    // Semitones above the bar's root: 12 is the octave and 7 the fifth.
    static constexpr float kBassLine[] = {0, 0, 12, 0, 0, 12, 0, 7};  // eighths within a bar
    for (int bar = 0; bar < 4; ++bar) {
        const float start = static_cast<float>(bar * 4);
        const float root = kRoots[bar];
        for (int beat = 0; beat < 4; ++beat) {
            const float at = start + static_cast<float>(beat);
            // Seeds run from 100 to 115 on the beat. The off-beat hats add 50, giving 150 to 165,
            // so the two ranges stay apart.
            const auto seed = static_cast<std::uint32_t>(100 + bar * 4 + beat);
            score.Add(at, 0.0f, 0.8f, Kick{});
            // Snare on the second and fourth beats, over a kick on all four.
            if (beat % 2 == 1) score.Add(at, 0.05f, 0.55f, Snare{seed});
            score.Add(at, 0.3f, 0.07f, HiHat{seed, 0.015f});
            score.Add(at + 0.5f, 0.3f, 0.1f, HiHat{seed + 50, beat == 3 ? 0.08f : 0.02f});
        }
        for (int step = 0; step < 8; ++step)
            score.Add(start + 0.5f * static_cast<float>(step), 0.0f, 0.35f,
                      DriveBass{NoteHz(root + kBassLine[step]), Held(score, 0.42f)});
        // Power-chord stabs, pushed off the beat.
        for (float at : {0.0f, 1.5f, 3.0f})
            for (float interval : {24.0f, 31.0f})
                score.Add(start + at, -0.25f, 0.16f, Brass{NoteHz(root + interval), Held(score, 0.3f)});
    }
    // A rising brass riff answers the stabs in every second bar.
    static constexpr Note kRiff[] = {{6, .5f, 64}, {6.5f, .5f, 67}, {7, .5f, 69}, {7.5f, .5f, 71},
                                     {14, .5f, 67}, {14.5f, .5f, 69}, {15, .5f, 71}, {15.5f, .5f, 74}};
    // The riff fills the second half of bars two and four, beats 6 to 8 and 14 to 16.
    AddMelody(score, kRiff, 0.3f, 0.25f);
    return std::move(score).Finish(kMusicPeak);
}

}  // namespace sb::audio
