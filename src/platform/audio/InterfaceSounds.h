// The menus' own sound: the button click.  (The jingles that end a level are note data.)
#pragma once

#include "platform/audio/Clip.h"

namespace sb::audio {

Clip ButtonClick();  // "Button_Click": a short, dry tick

}  // namespace sb::audio
