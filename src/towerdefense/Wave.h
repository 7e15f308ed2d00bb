// One wave of a tower-defence level: which enemy comes, how many, and how
// many per second.
#pragma once

#include "platform/engine/Prefab.h"
#include "platform/engine/Value.h"

namespace sb {

struct Wave {
    Prefab enemy;
    int count = 0;
    float rate = 0;  // enemies per second
};

// A wave crosses the type registry as a record {enemy, count, rate}, so the
// console and level data can read and rewrite a level's waves.
Value ToValue(const Wave& wave);
// Takes the fields the record names and keeps the others; false (wave
// unchanged) for anything but a record of those fields.
bool FromValue(const Value& v, Wave& wave);

}  // namespace sb
