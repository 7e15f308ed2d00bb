// How many marked targets each of the fifteen levels asks for.  The level
// page stores it when a level is chosen, and a level started without a stored
// count falls back to it, so no level is ever won before it is played.
#pragma once

#include "common/LevelCount.h"

namespace sb {

// The count for level 1 to 15; a level outside that range asks for one target.
int TargetsForLevel(int level);

}  // namespace sb
