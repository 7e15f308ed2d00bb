// Sound cues by clip name; skipped when there is no sound player.
#pragma once

#include <string_view>

#include "platform/services/SoundPlayer.h"

namespace sb {

inline void PlayCue(std::string_view clip) {
    if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlaySound(clip);
}

}  // namespace sb
