// Destruction in the city: explosions, blows, falling buildings and gunfire.
#pragma once

#include "platform/audio/Clip.h"

namespace sb::audio {

Clip Blast();            // "Blast": noise burst over a deep boom, darkening as it dies away
Clip Hit();              // "Hit": a dull thud
Clip BuildingCollapse(); // "BuildingColapse": low rumble with falling debris crumbling through it
Clip Gunshot();          // "BulletEffect": a sharp crack with a short tail

}  // namespace sb::audio
