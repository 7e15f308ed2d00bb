// A reference to an object template by its registered name, as scenes set it
// on a component's field ("the replacement to spawn", "the effect to play").
#pragma once

#include <string>

namespace sb {

struct Prefab {
    std::string name;
    bool IsSet() const { return !name.empty(); }
};

}  // namespace sb
