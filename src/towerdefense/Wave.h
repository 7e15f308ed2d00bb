// One wave of a tower-defence level: which enemy comes, how many, and how
// many per second.  It crosses the type registry as a record {enemy, count,
// rate}, so the console and content can read and rewrite a level's waves.
#pragma once

#include "platform/engine/Binding.h"
#include "platform/engine/Prefab.h"

namespace sb {

struct Wave {
    using Self = Wave;

    // A wave is sent at the rate, one enemy at a time; far past these it is no wave a
    // player could meet.
    static constexpr int kMaxCount = 1000;

    Prefab enemy;
    int count = 0;
    float rate = 0;  // enemies per second

    static void Bind(RecordFields<Wave>& r) { r.SB_FIELD(enemy).SB_FIELD(count).Range(0, kMaxCount).SB_FIELD(rate).Range(0, 100); }
};

}  // namespace sb
