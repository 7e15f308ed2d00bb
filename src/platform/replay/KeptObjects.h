// The objects that outlive scene loads (a root marked to stay, and its
// children) and the order in which a run repeats every object: those first,
// then the scene's own, each group oldest first.  A level played again later
// in the session finds its lasting objects older than itself, where the first
// time they may have been made by the level: this order is the same both times.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"

namespace sb::replay {

bool OutlivesScenes(const GameObject& object);
std::vector<const GameObject*> ObjectsInLastingOrder();

}  // namespace sb::replay
