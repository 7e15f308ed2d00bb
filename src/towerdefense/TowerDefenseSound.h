// The tower-defence game's sound: its cues, and its music (the menu's piece under its menu
// and level selector, the level's piece in a level, each taking over from the other; a
// result stops the level's for its jingle).  Skipped when there is no sound player.
#pragma once

#include "common/SoundCues.h"
#include "platform/services/SoundPlayer.h"

namespace sb::TowerDefenseSound {

inline void Cue(const char* clip) {
    if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlaySound(clip);
}

inline void PlayMusic(const char* music) {
    SoundPlayer* sound = SoundPlayer::Instance();
    if (!sound) return;
    for (const char* other : {SoundCues::kTDMenuMusic, SoundCues::kTDLevelMusic})
        if (other != music && sound->IsMusicPlaying(other)) sound->StopMusic(other);
    sound->PlayMusic(music);
}

// The level's music gives way to a result's jingle.
inline void EndLevel(const char* jingle) {
    SoundPlayer* sound = SoundPlayer::Instance();
    if (!sound) return;
    sound->StopMusic(SoundCues::kTDLevelMusic);
    sound->PlaySound(jingle);
}

}  // namespace sb::TowerDefenseSound
