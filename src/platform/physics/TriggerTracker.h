// Turns the manifolds of a step into trigger events: Enter on the step a
// collider starts overlapping a trigger, Stay on every later step while it
// does, Exit on the first step it no longer does - also when it was disabled
// or destroyed since the last step, so a removed collider always leaves.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/PhysicsRecords.h"

namespace sb::physics {

class TriggerTracker {
public:
    void BeginStep();
    // Either collider may be the trigger; two triggers overlap each other both ways.
    void Observe(const btPersistentManifold& manifold, const ColliderRecord& first, const ColliderRecord& second);
    // Events sorted by (trigger, other).
    void EndStep();

    const std::vector<TriggerEvent>& Events() const { return events_; }

private:
    struct Overlap {
        std::uint64_t key;
        TriggerEvent ids;
    };
    void ObserveInside(const btPersistentManifold& manifold, const ColliderRecord& trigger, const ColliderRecord& other);
    bool WasInside(std::uint64_t key) const;
    void Emit(TriggerEvent::Phase phase, const Overlap& overlap);

    std::vector<Overlap> previous_;  // sorted by key
    std::vector<Overlap> current_;
    std::vector<TriggerEvent> events_;
};

}  // namespace sb::physics
