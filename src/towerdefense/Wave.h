// One wave of a tower-defence level: which enemy comes, how many, and how
// many per second.
#pragma once

#include "platform/engine/Prefab.h"

namespace sb {

struct Wave {
    Prefab enemy;
    int count = 0;
    float rate = 0;  // enemies per second
};

}  // namespace sb
