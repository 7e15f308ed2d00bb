/*
 * Keeps directed (trigger, other) pairs in a set, and beside it a list of partners for each
 * collider. The two change together: colliders are in each other's lists exactly once while a pair
 * exists in either direction. TakeAllOf relies on this to find a collider's pairs from its own
 * list.
 */
#include "platform/physics/TriggerOverlaps.h"

#include <algorithm>

namespace sb::physics {
namespace {

// The order matters: (1, 2) gives 0x100000002 and (2, 1) gives 0x200000001.
std::uint64_t KeyOf(ColliderId trigger, ColliderId other) {
    return (static_cast<std::uint64_t>(trigger) << 32) | other;
}

}  // namespace

bool TriggerOverlaps::Insert(ColliderId trigger, ColliderId other) {
    if (!pairs_.insert(KeyOf(trigger, other)).second) return false;
    // Two triggers inside each other are two pairs, but each lists the other once.
    if (pairs_.count(KeyOf(other, trigger))) return true;
    partners_[trigger].push_back(other);
    partners_[other].push_back(trigger);
    return true;
}

bool TriggerOverlaps::Erase(ColliderId trigger, ColliderId other) {
    if (!pairs_.erase(KeyOf(trigger, other))) return false;
    if (pairs_.count(KeyOf(other, trigger))) return true;  // still linked the other way round
    Unlink(trigger, other);
    Unlink(other, trigger);
    return true;
}

bool TriggerOverlaps::Contains(ColliderId trigger, ColliderId other) const {
    return pairs_.count(KeyOf(trigger, other)) > 0;
}

void TriggerOverlaps::TakeAllOf(ColliderId collider, std::vector<Pair>& out) {
    out.clear();
    const auto it = partners_.find(collider);
    if (it == partners_.end()) return;
    // Moved out first, because erasing the entry destroys the list it holds.
    const std::vector<ColliderId> partners = std::move(it->second);
    partners_.erase(it);
    for (ColliderId partner : partners) {
        if (pairs_.erase(KeyOf(collider, partner))) out.emplace_back(collider, partner);
        if (pairs_.erase(KeyOf(partner, collider))) out.emplace_back(partner, collider);
        // The collider's own entry is already gone, so only the partner's side is left to clean.
        Unlink(partner, collider);
    }
    std::sort(out.begin(), out.end());
}

void TriggerOverlaps::Clear() {
    pairs_.clear();
    partners_.clear();
}

void TriggerOverlaps::Unlink(ColliderId from, ColliderId partner) {
    const auto it = partners_.find(from);
    if (it == partners_.end()) return;
    // Drops an emptied list too, so colliders without overlaps take no room in the map.
    std::erase(it->second, partner);
    if (it->second.empty()) partners_.erase(it);
}

}  // namespace sb::physics
