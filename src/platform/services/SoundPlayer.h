// The one sound player, which outlives scene changes: one-shot sounds and looping music by
// clip name, and the global sound and music volumes.  It keeps a log of every cue the game
// asked for (tests and console scripts read it) and passes what changes the sound on to a
// backend, the mixer on the audio device when there is one.
#pragma once

#include "platform/services/SoundBackend.h"

#include <string>
#include <string_view>
#include <vector>

namespace sb {

struct SoundEvent {
    enum class Kind { Sound, MusicStart, MusicStop } kind;
    std::string clip;
};

class SoundPlayer {
public:
    // The player, or nullptr while none exists: callers skip their cues then.
    static SoundPlayer* Instance();
    static void SetExists(bool exists);

    void PlaySound(std::string_view clip);
    // Music loops until stopped; several clips may play at once.  Starting a clip that is
    // already playing is logged as a cue but does not restart it.
    void PlayMusic(std::string_view clip);
    // Stops the clip only if it plays; the cue is logged either way.
    void StopMusic(std::string_view clip);
    bool IsMusicPlaying(std::string_view clip) const;
    // The music clips playing now, in the order they started.
    const std::vector<std::string>& PlayingMusic() const { return playingMusic_; }

    void SetSoundVolume(float volume);  // clamped to 0..1
    void SetMusicVolume(float volume);  // clamped to 0..1
    float GetSoundVolume() const { return soundVolume_; }
    float GetMusicVolume() const { return musicVolume_; }
    // The player's own levels (the settings' sliders), each 0..1, under the volumes above:
    // what is heard is volume times level, so a volume of 0 (the sound switch off) stays
    // silent whatever the sliders say.
    void SetLevels(float music, float effects);
    float MusicLevel() const { return musicLevel_; }
    float EffectsLevel() const { return effectsLevel_; }

    // The cues since the start or the last ClearEvents(), the newest when very many (Recorded.h).
    const std::vector<SoundEvent>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }

    // Not owned; nullptr keeps only the cue log.  A new backend is brought up to date with
    // the volumes and the music that plays.
    void SetBackend(SoundBackend* backend);
    SoundBackend* Backend() const { return backend_; }
    // Volumes and levels 1, no music, no cues, the player exists again; the backend is kept
    // (and told).
    void Reset();

private:
    SoundPlayer() = default;
    void ForwardVolumes();

    float soundVolume_ = 1.f;
    float musicVolume_ = 1.f;
    float musicLevel_ = 1.f, effectsLevel_ = 1.f;
    std::vector<std::string> playingMusic_;  // a handful at most, so a short list
    std::vector<SoundEvent> events_;
    SoundBackend* backend_ = nullptr;
};

}  // namespace sb
