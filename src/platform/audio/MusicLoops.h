// The game's three music loops, written note by note onto looping scores.
#pragma once

#include "platform/audio/Clip.h"

namespace sb::audio {

Clip MenuMusic();    // "Music1": cheerful major-key tune over a bouncing bass
Clip IntroMusic();   // "Music2": slow minor arpeggios over a dark pad and a heartbeat
Clip IngameMusic();  // "Ingame": four-on-the-floor drums, growling bass, brass stabs

}  // namespace sb::audio
