// The sound player's cue log, music bookkeeping and volumes, forwarded to its backend.
#include "platform/services/SoundPlayer.h"

#include <algorithm>

#include "platform/services/Recorded.h"

namespace sb {
namespace {

// The flag starts true and sits inside a function, so it is initialised on first use, whichever
// caller comes first.
bool& PlayerExists() {
    static bool exists = true;
    return exists;
}

// Written so that NaN lands on 0, not outside the range.
float ClampVolume(float volume) { return volume > 0.f ? std::min(volume, 1.f) : 0.f; }

}  // namespace

// The player is built on the first call and then stays alive. SetExists(false) only hides it, so
// its log, music list and volumes are still there when it is shown again.
SoundPlayer* SoundPlayer::Instance() {
    static SoundPlayer player;
    return PlayerExists() ? &player : nullptr;
}

void SoundPlayer::SetExists(bool exists) { PlayerExists() = exists; }

void SoundPlayer::PlaySound(std::string_view clip) {
    Record(events_, {SoundEvent::Kind::Sound, std::string(clip)});
    if (backend_) backend_->PlaySound(clip);
}

void SoundPlayer::PlayMusic(std::string_view clip) {
    Record(events_, {SoundEvent::Kind::MusicStart, std::string(clip)});
    // Two calls with the same clip log two MusicStart cues but add one list entry and reach the
    // backend once, so a single StopMusic ends it.
    if (IsMusicPlaying(clip)) return;
    playingMusic_.emplace_back(clip);
    if (backend_) backend_->PlayMusic(clip);
}

void SoundPlayer::StopMusic(std::string_view clip) {
    Record(events_, {SoundEvent::Kind::MusicStop, std::string(clip)});
    auto it = std::find(playingMusic_.begin(), playingMusic_.end(), clip);
    if (it == playingMusic_.end()) return;
    playingMusic_.erase(it);
    if (backend_) backend_->StopMusic(clip);
}

bool SoundPlayer::IsMusicPlaying(std::string_view clip) const {
    return std::find(playingMusic_.begin(), playingMusic_.end(), clip) != playingMusic_.end();
}

void SoundPlayer::SetSoundVolume(float volume) {
    soundVolume_ = ClampVolume(volume);
    ForwardVolumes();
}

void SoundPlayer::SetMusicVolume(float volume) {
    musicVolume_ = ClampVolume(volume);
    ForwardVolumes();
}

void SoundPlayer::SetLevels(float music, float effects) {
    musicLevel_ = ClampVolume(music);
    effectsLevel_ = ClampVolume(effects);
    ForwardVolumes();
}

void SoundPlayer::SetBackend(SoundBackend* backend) {
    backend_ = backend;
    if (!backend_) return;
    // Volumes go first, so music handed to the new backend starts at the current loudness.
    ForwardVolumes();
    for (const std::string& clip : playingMusic_) backend_->PlayMusic(clip);
}

void SoundPlayer::Reset() {
    // The stops must come before the list is cleared, since the list is what tells which clips to
    // stop.
    if (backend_)
        for (const std::string& clip : playingMusic_) backend_->StopMusic(clip);
    playingMusic_.clear();
    events_.clear();
    soundVolume_ = musicVolume_ = 1.f;
    musicLevel_ = effectsLevel_ = 1.f;
    ForwardVolumes();
    SetExists(true);
}

void SoundPlayer::ForwardVolumes() {
    // A sound volume of 0.5 under an effects level of 0.5 sends 0.25; both factors are clamped to
    // 0..1, so the products stay in that range.
    if (backend_) backend_->SetVolumes(soundVolume_ * effectsLevel_, musicVolume_ * musicLevel_);
}

}  // namespace sb
