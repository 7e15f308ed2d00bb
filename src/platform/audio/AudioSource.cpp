/*
 * Passes the clip's name to the shared sound player, from Start or on request; with an empty name
 * or no player, Play does nothing.
 */
#include "platform/audio/AudioSource.h"

#include "platform/services/SoundPlayer.h"

namespace sb {

void AudioSource::Bind(TypeBuilder<AudioSource>& t) {
    t.SB_FIELD(clip).SB_FIELD(loop).SB_FIELD(playOnAwake);
    t.SB_OP(Play);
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
