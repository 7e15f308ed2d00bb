// Mixes the sounds that are playing into the stereo stream the audio device asks for:
// one-shot sounds on a bounded set of voices and looping music tracks, each on its bus
// (music, effects, interface) with its own level under the game's sound switch.  Voices
// are summed with headroom; the music ducks under the big effects; the sum goes through
// the master bus (DC blocker and limiter), so nothing leaves at or above -1 dBFS.  Levels
// move in short ramps and stopped or displaced sounds fade out, so nothing clicks.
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
#include "platform/audio/MasterBus.h"

namespace sb::audio {

class Mixer {
public:
    static constexpr int kMaxVoices = 32;      // when full, the oldest sound makes room
    static constexpr int kMaxMusicTracks = 4;  // likewise for music
    static constexpr int kBusCount = 3;
    // Each voice enters the sum at this gain (-6 dB), so a few loud ones together still
    // leave the limiter little to do.
    static constexpr float kVoiceGain = 0.5f;
    static constexpr float kDuckedMusic = 0.4f;  // music level (-8 dB) under a ducking effect

    void PlaySound(const Clip& clip);
    void PlayMusic(const Clip& clip);  // loops until stopped; a track already playing keeps its place
    void StopMusic(const Clip& clip);  // fades it out; nothing happens when it is not playing
    // The game's sound switch: `sound` covers the effects and interface buses.  Clamped to 0..1.
    void SetVolumes(float sound, float music);
    void SetBusVolume(Bus bus, float volume);  // the mix level of one bus, clamped to 0..1
    float BusVolume(Bus bus) const;

    // Fills `frames` interleaved stereo frames, every sample under -1 dBFS.  Never allocates.
    void Mix(float* stereo, int frames);

    int ActiveVoiceCount() const;             // sounds playing, not counting ones fading out
    std::uint64_t FramesMixed() const;        // since the mixer was made: where the next frame falls
    float MusicDuck() const;                  // 1, or down towards kDuckedMusic under a big effect

private:
    struct Slot {
        const Clip* clip = nullptr;
        std::size_t position = 0;   // next frame to play
        std::uint64_t started = 0;  // order of starting, to find the oldest
        bool loops = false;
        Bus bus = Bus::Effects;
        float fade = 1.0f;          // below 1 only on the way out
        float fadeStep = 0.0f;      // taken off `fade` every frame; 0 while playing
    };

    void Start(std::span<Slot> slots, const Clip& clip, bool loops, Bus bus);
    void FadeOut(const Slot& slot, double seconds);
    float TargetGain(Bus bus) const;
    void MixSlot(Slot& slot, float* stereo, std::size_t frames);
    void UpdateDuck(std::size_t frames);

    mutable std::mutex mutex_;
    std::array<Slot, kMaxVoices> voices_{};
    std::array<Slot, kMaxMusicTracks> music_{};
    std::array<Slot, 8> fading_{};  // stopped and displaced sounds, on their way out
    std::uint64_t startCount_ = 0;
    std::uint64_t framesMixed_ = 0;
    float soundVolume_ = 1.0f, musicVolume_ = 1.0f;
    // The effects clips are made loud and ducked over the music; their bus sets them back so
    // the big ones stand a few LU over the music rather than drowning it.
    std::array<float, kBusCount> busVolume_{1.0f, 0.45f, 0.8f};
    std::array<float, kBusCount> busGain_{};                     // as heard at the end of the last block
    bool gainsPrimed_ = false;
    float duck_ = 1.0f;
    MasterBus master_;
};

}  // namespace sb::audio
