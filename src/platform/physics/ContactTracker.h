// Turns the contact manifolds of a step into "began touching" events: one per
// pair of solid colliders that touch now and did not in the step before.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/PhysicsRecords.h"

namespace sb::physics {

class ContactTracker {
public:
    void BeginStep();
    // `first` and `second` are the colliders of the manifold's two objects.
    void Observe(const btPersistentManifold& manifold, const ColliderRecord& first, const ColliderRecord& second);
    // Events sorted by (a, b).
    void EndStep();

    const std::vector<ContactBegin>& Events() const { return events_; }

private:
    bool WasTouching(std::uint64_t key) const;

    std::vector<std::uint64_t> previous_;  // sorted
    std::vector<std::uint64_t> current_;
    std::vector<ContactBegin> events_;
};

}  // namespace sb::physics
