#include "platform/audio/SynthRenderer.h"

#include <cstdint>
#include <utility>

#include "platform/audio/Instruments.h"
#include "platform/audio/Synth.h"

namespace sb::audio {
namespace {

// A stereo page as long as the song plus its tail; notes are written on in place.
struct Page {
    explicit Page(const Song& song) : beatSeconds_(60.0 / song.tempo), stereo_(2 * FramesFor(song.Seconds() + kSongTailSeconds)) {}

    template <typename Instrument>
    void Add(double beat, float pan, float gain, Instrument voice) {
        const float angle = (pan + 1.0f) * 0.25f * kPi;  // equal-power pan
        const float left = gain * std::cos(angle), right = gain * std::sin(angle);
        const std::size_t start = FramesFor(beat * beatSeconds_);
        const std::size_t end = std::min(stereo_.size() / 2, start + FramesFor(voice.Seconds()));
        for (std::size_t frame = start; frame < end; ++frame) {
            const float s = voice(static_cast<float>(frame - start) / kSampleRate);
            stereo_[2 * frame] += s * left;
            stereo_[2 * frame + 1] += s * right;
        }
    }

    double beatSeconds_;
    std::vector<float> stereo_;
};

// How loud each instrument is played at full volume and velocity: they differ in how much
// sound they make, so each is trimmed to sit with the others as the soundfont's would.
float VoiceLevel(Voice voice) {
    switch (voice) {
        case Voice::Lead: return 0.55f;
        case Voice::Pluck: return 0.3f;
        case Voice::Bass: return 0.7f;
        case Voice::Drive: return 0.45f;
        case Voice::Pad: return 0.35f;
        case Voice::Brass: return 0.3f;
        case Voice::Drums: return 1.0f;
    }
    return 1.0f;
}

void AddDrum(Page& page, double beat, float pan, float gain, int key, std::uint32_t seed) {
    switch (key) {
        case 35: case 36: page.Add(beat, pan, 0.5f * gain, Kick{}); break;
        case 37: case 38: case 40: page.Add(beat, pan, 0.45f * gain, Snare{seed}); break;
        case 46: page.Add(beat, pan, 0.12f * gain, HiHat{seed, 0.08f}); break;
        case 49: case 51: case 57: page.Add(beat, pan, 0.15f * gain, HiHat{seed, 0.25f}); break;
        default: page.Add(beat, pan, 0.1f * gain, HiHat{seed, 0.02f}); break;  // closed hats and the rest
    }
}

void AddNote(Page& page, const SongTrack& track, const SongNote& note, std::uint32_t seed) {
    const float pan = (static_cast<float>(track.pan) - 64.0f) / 63.5f;
    // Volume follows the General MIDI curve (level falls with its square); velocity is linear.
    const float volume = static_cast<float>(track.volume) / 127.0f;
    const float gain = VoiceLevel(track.voice) * volume * volume * static_cast<float>(note.velocity) / 127.0f;
    const float hz = NoteHz(static_cast<float>(note.key));
    const auto held = static_cast<float>(note.beats * page.beatSeconds_);
    switch (track.voice) {
        case Voice::Lead: page.Add(note.beat, pan, gain, Lead{hz, held}); break;
        case Voice::Pluck: page.Add(note.beat, pan, gain, Pluck{hz, held}); break;
        case Voice::Bass: page.Add(note.beat, pan, gain, Bass{hz, held}); break;
        case Voice::Drive: page.Add(note.beat, pan, gain, DriveBass{hz, held}); break;
        case Voice::Pad: page.Add(note.beat, pan, gain, Pad{hz, held}); break;
        case Voice::Brass: page.Add(note.beat, pan, gain, Brass{hz, held}); break;
        case Voice::Drums: AddDrum(page, note.beat, pan, gain, note.key, seed); break;
    }
}

}  // namespace

Clip SynthRenderer::Render(const Song& song) {
    Page page(song);
    std::uint32_t seed = 100;  // every drum hit gets noise of its own, the same on every run
    for (const SongTrack& track : song.tracks)
        for (const SongNote& note : track.notes) AddNote(page, track, note, ++seed);
    std::vector<float> stereo = std::move(page.stereo_);
    if (song.loops) FoldTail(stereo, FramesFor(song.Seconds()));
    return Clip{2, std::move(stereo), Bus::Music};
}

}  // namespace sb::audio
