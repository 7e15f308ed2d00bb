#include "platform/audio/Mixer.h"

#include <algorithm>

namespace sb::audio {
namespace {

bool Playable(const Clip& clip) { return (clip.channels == 1 || clip.channels == 2) && clip.Frames() > 0; }

// NaN (a broken volume setting) reads as silent rather than poisoning the mix.
float ClampVolume(float volume) { return volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f; }

// Adds `frames` frames of the clip from `from` into the stereo stream.
void AddFrames(const Clip& clip, std::size_t from, float* stereo, std::size_t frames, float gain) {
    const float* in = clip.samples.data();
    if (clip.channels == 1) {
        for (std::size_t i = 0; i < frames; ++i) {
            const float s = in[from + i] * gain;
            stereo[2 * i] += s;
            stereo[2 * i + 1] += s;
        }
    } else {
        in += 2 * from;
        for (std::size_t i = 0; i < 2 * frames; ++i) stereo[i] += in[i] * gain;
    }
}

}  // namespace

void Mixer::PlaySound(const Clip& clip) {
    if (!Playable(clip)) return;
    std::lock_guard lock(mutex_);
    Start(voices_, clip);
}

void Mixer::PlayMusic(const Clip& clip) {
    if (!Playable(clip)) return;
    std::lock_guard lock(mutex_);
    const bool playing = std::any_of(music_.begin(), music_.end(), [&](const Slot& s) { return s.clip == &clip; });
    if (!playing) Start(music_, clip);
}

void Mixer::StopMusic(const Clip& clip) {
    std::lock_guard lock(mutex_);
    for (Slot& slot : music_)
        if (slot.clip == &clip) slot = Slot{};
}

void Mixer::SetVolumes(float sound, float music) {
    std::lock_guard lock(mutex_);
    soundVolume_ = ClampVolume(sound);
    musicVolume_ = ClampVolume(music);
}

int Mixer::ActiveVoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Slot& s) { return s.clip; }));
}

void Mixer::Start(std::span<Slot> slots, const Clip& clip) {
    // A free slot always counts as older than any playing one.
    Slot& slot = *std::min_element(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) {
        return (a.clip ? a.started : 0) < (b.clip ? b.started : 0);
    });
    slot = Slot{&clip, 0, ++startCount_};
}

void Mixer::MixSlot(Slot& slot, float* stereo, std::size_t frames, float gain, bool loops) {
    const std::size_t length = slot.clip->Frames();
    std::size_t done = 0;
    while (done < frames) {
        const std::size_t run = std::min(frames - done, length - slot.position);
        // A silent group still moves on, so sounds end and music keeps its place on time.
        if (gain > 0.0f) AddFrames(*slot.clip, slot.position, stereo + 2 * done, run, gain);
        slot.position += run;
        done += run;
        if (slot.position < length) continue;
        if (!loops) {
            slot = Slot{};
            return;
        }
        slot.position = 0;
    }
}

void Mixer::Mix(float* stereo, int frames) {
    if (stereo == nullptr || frames <= 0) return;
    const auto count = static_cast<std::size_t>(frames);
    std::fill(stereo, stereo + 2 * count, 0.0f);
    {
        std::lock_guard lock(mutex_);
        for (Slot& voice : voices_)
            if (voice.clip) MixSlot(voice, stereo, count, soundVolume_, false);
        for (Slot& track : music_)
            if (track.clip) MixSlot(track, stereo, count, musicVolume_, true);
    }
    for (std::size_t i = 0; i < 2 * count; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
}

}  // namespace sb::audio
