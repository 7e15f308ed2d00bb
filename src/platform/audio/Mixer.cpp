/*
 * Play and stop calls only rearrange slots under the mutex; samples are read later, when Mix walks
 * the voices, the music and the fading tails. Start takes over the slot that began earliest, and
 * FadeOut copies a stopped or displaced slot into the fading array, where its tail plays on. Gains
 * run from the level stored in busGain_ to the one TargetGain gives now, so Mix updates the duck
 * first and stores the new bus gains last. The private helpers take no lock themselves: the mutex
 * is not recursive and their callers already hold it.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace sb::audio {
namespace {

constexpr double kStolenFadeSeconds = 0.005;  // a displaced sound: quick, but not a step
constexpr double kStoppedMusicSeconds = 0.3;  // a stopped track hands over gently
constexpr float kDuckAttackSeconds = 0.04f, kDuckReleaseSeconds = 0.6f;

// Keeping empty clips out matters to MixSlot: a looping clip of zero frames would never advance
// its count, and its loop would not end.
bool Playable(const Clip& clip) { return (clip.channels == 1 || clip.channels == 2) && clip.Frames() > 0; }

// NaN (a broken volume setting) reads as silent rather than poisoning the mix.
float ClampVolume(float volume) { return volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f; }

std::size_t BusIndex(Bus bus) { return static_cast<std::size_t>(bus); }

// Adds `frames` frames of the clip from `from` into the stereo stream, the gain moving in
// a straight line from `gain` by `slope` per frame.
void AddFrames(const Clip& clip, std::size_t from, float* stereo, std::size_t frames, float gain, float slope) {
    const float* in = clip.samples.data();
    if (clip.channels == 1) {
        for (std::size_t i = 0; i < frames; ++i, gain += slope) {
            const float s = in[from + i] * gain;
            stereo[2 * i] += s;
            stereo[2 * i + 1] += s;
        }
    } else {
        in += 2 * from;
        for (std::size_t i = 0; i < frames; ++i, gain += slope) {
            stereo[2 * i] += in[2 * i] * gain;
            stereo[2 * i + 1] += in[2 * i + 1] * gain;
        }
    }
}

}  // namespace

void Mixer::PlaySound(const Clip& clip) {
    if (!Playable(clip)) return;
    std::lock_guard lock(mutex_);
    Start(voices_, clip, false, clip.bus);
}

void Mixer::PlayMusic(const Clip& clip) {
    if (!Playable(clip)) return;
    std::lock_guard lock(mutex_);
    // Only the music slots are searched. A track that is still fading out has left them, so asking
    // for it again starts it from frame 0 while the old tail dies away.
    const bool playing = std::any_of(music_.begin(), music_.end(), [&](const Slot& s) { return s.clip == &clip; });
    if (!playing) Start(music_, clip, true, Bus::Music);
}

void Mixer::StopMusic(const Clip& clip) {
    std::lock_guard lock(mutex_);
    for (Slot& slot : music_) {
        if (slot.clip != &clip) continue;
        // FadeOut copies the slot, position included, so it must run before the slot is cleared.
        FadeOut(slot, kStoppedMusicSeconds);
        slot = Slot{};
    }
}

void Mixer::SetVolumes(float sound, float music) {
    std::lock_guard lock(mutex_);
    soundVolume_ = ClampVolume(sound);
    musicVolume_ = ClampVolume(music);
}

void Mixer::SetBusVolume(Bus bus, float volume) {
    std::lock_guard lock(mutex_);
    busVolume_[BusIndex(bus)] = ClampVolume(volume);
}

float Mixer::BusVolume(Bus bus) const {
    std::lock_guard lock(mutex_);
    return busVolume_[BusIndex(bus)];
}

int Mixer::ActiveVoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Slot& s) { return s.clip; }));
}

std::uint64_t Mixer::FramesMixed() const {
    std::lock_guard lock(mutex_);
    return framesMixed_;
}

float Mixer::MusicDuck() const {
    std::lock_guard lock(mutex_);
    return duck_;
}

void Mixer::Start(std::span<Slot> slots, const Clip& clip, bool loops, Bus bus) {
    // A free slot always counts as older than any playing one.
    Slot& slot = *std::min_element(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) {
        // startCount_ is raised before it is stored, so a playing slot holds at least 1 and the 0
        // of a free slot wins.
        return (a.clip ? a.started : 0) < (b.clip ? b.started : 0);
    });
    if (slot.clip) FadeOut(slot, kStolenFadeSeconds);
    slot = Slot{&clip, 0, ++startCount_, loops, bus};
}

void Mixer::FadeOut(const Slot& slot, double seconds) {
    // The tail that has faded furthest gives way when every fading place is taken.
    Slot& tail = *std::min_element(fading_.begin(), fading_.end(), [](const Slot& a, const Slot& b) {
        return (a.clip ? a.fade : -1.0f) < (b.clip ? b.fade : -1.0f);
    });
    tail = slot;
    // A slot at full fade stopped over 0.3 s at 44100 Hz loses 1/13230 per frame. A step above
    // zero is also what marks the slot as a tail for MixSlot.
    tail.fadeStep = tail.fade / static_cast<float>(seconds * kSampleRate);
}

float Mixer::TargetGain(Bus bus) const {
    // With a bus volume of 0.7 and the switch and duck at 1, music gets 0.5 * 0.7 = 0.35; at the
    // full duck of 0.4 it gets 0.14.
    const float sw = bus == Bus::Music ? musicVolume_ * duck_ : soundVolume_;
    return kVoiceGain * busVolume_[BusIndex(bus)] * sw;
}

void Mixer::UpdateDuck(std::size_t frames) {
    const bool big = std::any_of(voices_.begin(), voices_.end(),
                                 [](const Slot& s) { return s.clip && s.clip->ducksMusic; });
    const float target = big ? kDuckedMusic : 1.0f;
    const float seconds = static_cast<float>(frames) / kSampleRate;
    const float tau = target < duck_ ? kDuckAttackSeconds : kDuckReleaseSeconds;
    // The exponential makes the result independent of block size. From 1, a 512-frame block (11.6
    // ms) of attack gives 0.4 + 0.6 * 0.748, about 0.85.
    duck_ = target + (duck_ - target) * std::exp(-seconds / tau);
}

// Splits the block into runs that end at the block's end, the clip's end or the fade's end,
// whichever is nearest. It needs a slot with a clip and at least one frame, which Mix ensures.
void Mixer::MixSlot(Slot& slot, float* stereo, std::size_t frames) {
    const float from = busGain_[BusIndex(slot.bus)], to = TargetGain(slot.bus);
    const float busSlope = (to - from) / static_cast<float>(frames);
    const std::size_t length = slot.clip->Frames();
    std::size_t done = 0;
    while (done < frames) {
        std::size_t run = std::min(frames - done, length - slot.position);
        if (slot.fadeStep > 0.0f)
            run = std::min(run, static_cast<std::size_t>(std::ceil(slot.fade / slot.fadeStep)));
        const float busAt = from + busSlope * static_cast<float>(done);
        const float gain = busAt * slot.fade;
        // Bus level and fade each move in a straight line but their product curves, so it is
        // worked out at both ends of the run and joined by one slope.
        const float end = (busAt + busSlope * static_cast<float>(run)) * (slot.fade - slot.fadeStep * static_cast<float>(run));
        // A silent bus still moves on, so sounds end and music keeps its place on time.
        if (gain > 0.0f || end > 0.0f)
            AddFrames(*slot.clip, slot.position, stereo + 2 * done, run, gain, (end - gain) / static_cast<float>(run));
        slot.position += run;
        slot.fade -= slot.fadeStep * static_cast<float>(run);
        done += run;
        // Tested before the looping case, so a fading music track ends here instead of going round
        // again.
        if (slot.fadeStep > 0.0f && slot.fade <= 0.0f) {
            slot = Slot{};
            return;
        }
        if (slot.position < length) continue;
        if (!slot.loops) {
            slot = Slot{};
            return;
        }
        // The loop wraps inside a block: with 100 frames left of the clip and 512 to fill, the
        // next run starts at frame 0, right behind those 100.
        slot.position = 0;
    }
}

void Mixer::Mix(float* stereo, int frames) {
    if (stereo == nullptr || frames <= 0) return;
    const auto count = static_cast<std::size_t>(frames);
    std::fill(stereo, stereo + 2 * count, 0.0f);
    std::lock_guard lock(mutex_);
    UpdateDuck(count);
    // busGain_ starts at zero; without this the first block would ramp up from silence.
    if (!gainsPrimed_) {
        for (std::size_t b = 0; b < kBusCount; ++b) busGain_[b] = TargetGain(static_cast<Bus>(b));
        gainsPrimed_ = true;
    }
    for (std::span<Slot> group : {std::span<Slot>(voices_), std::span<Slot>(music_), std::span<Slot>(fading_)})
        for (Slot& slot : group)
            if (slot.clip) MixSlot(slot, stereo, count);
    // Every slot on a bus ramps from the same old gain, so the new ones are stored only once all
    // slots are mixed.
    for (std::size_t b = 0; b < kBusCount; ++b) busGain_[b] = TargetGain(static_cast<Bus>(b));
    master_.Process(stereo, count);
    framesMixed_ += count;
}

}  // namespace sb::audio
