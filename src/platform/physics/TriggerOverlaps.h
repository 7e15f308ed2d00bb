// Which colliders the behaviours were told are inside which triggers: the
// pairs between an Enter and its Exit.  Each collider keeps the pairs it is
// part of, so a collider that leaves the world finds its own overlaps
// without looking at anyone else's.
#pragma once

#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace sb::physics {

class TriggerOverlaps {
public:
    using Pair = std::pair<ColliderId, ColliderId>;  // (trigger, other)

    bool Insert(ColliderId trigger, ColliderId other);  // false: already inside
    bool Erase(ColliderId trigger, ColliderId other);   // false: was not inside
    bool Contains(ColliderId trigger, ColliderId other) const;
    // Removes every pair the collider is part of, on either side, and hands
    // them over sorted by (trigger, other).
    void TakeAllOf(ColliderId collider, std::vector<Pair>& out);
    void Clear();

private:
    void Unlink(ColliderId from, ColliderId partner);

    std::unordered_set<std::uint64_t> pairs_;
    std::unordered_map<ColliderId, std::vector<ColliderId>> partners_;  // both ways
};

}  // namespace sb::physics
