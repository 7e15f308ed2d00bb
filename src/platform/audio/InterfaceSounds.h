// Menu and result sounds: the button click and the jingles that end a level.
#pragma once

#include "platform/audio/Clip.h"

namespace sb::audio {

Clip ButtonClick();  // "Button_Click": a short, dry tick
Clip WinFanfare();   // "Win": brass rising to a held major chord
Clip FailJingle();   // "levelFailed": four sad notes sliding down

}  // namespace sb::audio
