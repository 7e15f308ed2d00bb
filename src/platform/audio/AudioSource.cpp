#include "platform/audio/AudioSource.h"

#include "platform/services/SoundPlayer.h"

namespace sb {

void AudioSource::Bind(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip).Field("loop", &AudioSource::loop).Field("playOnAwake", &AudioSource::playOnAwake);
    t.Op("Play", &AudioSource::Play);
}

SB_REGISTER(AudioSource)

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    if (clip.empty()) return;
    if (SoundPlayer* player = SoundPlayer::Instance()) player->PlaySound(clip);
}

}  // namespace sb
