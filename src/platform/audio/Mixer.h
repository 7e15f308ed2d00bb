// Mixes the sounds that are playing into the stereo stream the audio device asks for:
// one-shot sound effects on a bounded set of voices, and looping music tracks, each group
// under its own global volume.
//
// Mix() runs on the audio thread, everything else on the game thread; one small lock keeps
// them apart.  Clips are played in place, so they must outlive the mixer's use of them
// (the clip bank lives as long as the game).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>

#include "platform/audio/Clip.h"

namespace sb::audio {

class Mixer {
public:
    static constexpr int kMaxVoices = 32;        // when full, the oldest sound makes room
    static constexpr int kMaxMusicTracks = 4;    // likewise for music

    void PlaySound(const Clip& clip);
    void PlayMusic(const Clip& clip);  // loops until stopped; a track already playing keeps its place
    void StopMusic(const Clip& clip);  // nothing happens when it is not playing
    void SetVolumes(float sound, float music);  // each clamped to 0..1

    // Fills `frames` interleaved stereo frames, every sample within -1..1.  Never allocates.
    void Mix(float* stereo, int frames);

    int ActiveVoiceCount() const;

private:
    struct Slot {
        const Clip* clip = nullptr;
        std::size_t position = 0;  // next frame to play
        std::uint64_t started = 0; // order of starting, to find the oldest
    };

    void Start(std::span<Slot> slots, const Clip& clip);
    static void MixSlot(Slot& slot, float* stereo, std::size_t frames, float gain, bool loops);

    mutable std::mutex mutex_;
    std::array<Slot, kMaxVoices> voices_{};
    std::array<Slot, kMaxMusicTracks> music_{};
    std::uint64_t startCount_ = 0;
    float soundVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
};

}  // namespace sb::audio
