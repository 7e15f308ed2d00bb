// Trigger enter, stay and exit events from Bullet's manifolds.
#include "platform/physics/TriggerTracker.h"

#include <algorithm>

#include "platform/physics/TouchRule.h"

namespace sb::physics {

// Must run before the step's first Observe. The swap makes the list EndStep sorted the previous
// one, and clearing keeps the memory for reuse. The last step's events are gone after this.
void TriggerTracker::BeginStep() {
    previous_.swap(current_);
    current_.clear();
    events_.clear();
}

// Finds the first larger key and looks one back. Among 3, 7 and 9, both 7 and 8 land on 9 and look
// back at 7, which matches only the first.
bool TriggerTracker::WasInside(std::uint64_t key) const {
    const auto it = std::upper_bound(previous_.begin(), previous_.end(), key,
                                     [](std::uint64_t k, const Overlap& o) { return k < o.key; });
    return it != previous_.begin() && std::prev(it)->key == key;
}

void TriggerTracker::Observe(const btPersistentManifold& manifold, const ColliderRecord& first,
                             const ColliderRecord& second) {
    if (first.isTrigger) ObserveInside(manifold, first, second);
    if (second.isTrigger) ObserveInside(manifold, second, first);
}

void TriggerTracker::ObserveInside(const btPersistentManifold& manifold, const ColliderRecord& trigger,
                                   const ColliderRecord& other) {
    const std::uint64_t key = PairKey(trigger.id, other.id);
    // A new overlap needs shapes that really meet; one from the last step goes on as long as a
    // manifold for it is passed in.
    if (!WasInside(key) && !ShapesMeet(manifold)) return;
    TriggerEvent ids;
    ids.trigger = trigger.id;
    ids.other = other.id;
    ids.triggerBody = trigger.BodyHandle();
    ids.otherBody = other.BodyHandle();
    // A pair with several manifolds is added more than once; EndStep removes the repeats.
    current_.push_back({key, ids});
}

void TriggerTracker::Emit(TriggerEvent::Phase phase, const Overlap& overlap) {
    TriggerEvent event = overlap.ids;
    event.phase = phase;
    events_.push_back(event);
}

// Both lists sorted by key: a walk through them side by side tells which
// overlaps are new, which go on and which have ended.
void TriggerTracker::EndStep() {
    std::sort(current_.begin(), current_.end(), [](const Overlap& x, const Overlap& y) { return x.key < y.key; });
    const auto sameKey = [](const Overlap& x, const Overlap& y) { return x.key == y.key; };
    current_.erase(std::unique(current_.begin(), current_.end(), sameKey), current_.end());
    auto before = previous_.begin();
    auto now = current_.begin();
    while (before != previous_.end() || now != current_.end()) {
        // With 2 and 5 before and 5 and 8 now, this gives Exit 2, Stay 5, Enter 8. An Exit uses
        // the ids and body handles saved last step, so it does not need the collider to exist
        // still.
        if (now == current_.end() || (before != previous_.end() && before->key < now->key)) {
            Emit(TriggerEvent::Exit, *before++);
        } else if (before == previous_.end() || now->key < before->key) {
            Emit(TriggerEvent::Enter, *now++);
        } else {
            Emit(TriggerEvent::Stay, *now++);
            ++before;
        }
    }
}

}  // namespace sb::physics
