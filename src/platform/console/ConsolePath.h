// Reading and writing values by path: `TYPE.field.sub`, `"NAME".TYPE.field`,
// `"NAME".active|exists|position|scale|eulerAngles|tag`, `Time.timeScale`,
// `Time.time`, `BloodScreen.amount`, `CameraShake.count`, and the services'
// readings (ServicePaths.h).  NAME is the first active object so named, else
// an inactive one.
// A field that refers to an object answers .active, .name, .position; a
// component answers its fields; a list answers .count and .N, a record its
// fields.  A write may end inside a field (`WaveSpawner.waves.0.count`).
#pragma once

#include <string>
#include <vector>

#include "platform/console/ConsoleLexer.h"
#include "platform/engine/Value.h"

namespace sb::console {

enum class Outcome { Ok, Failed, BadScript };

struct PathResult {
    Outcome outcome = Outcome::Ok;
    Value value;
    std::string message;  // why it failed
};

PathResult ReadPath(const Word& path);
PathResult WritePath(const Word& path, const Value& value);

// `count tag TAG` (active objects bearing TAG), `count spawned TEMPLATE`
// (objects created from it since the last `clear`), `count ad ENTRY` (shown
// ads so recorded since the last `clear`): the first three words of `words`.
bool IsCount(const std::vector<Word>& words);
PathResult ReadCount(const std::vector<Word>& words);

// A literal (number, true/false, "string", x,y,z) or else a path read now.
// Bare words that are not paths read as strings (enum and scene names).
PathResult ParseValue(const Word& word);

}  // namespace sb::console
