// Contact begin events from Bullet's manifolds.
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/TouchRule.h"

namespace sb::physics {
namespace {

// Bullet's normal points from the manifold's second object towards its
// first; the event's normal points from b towards a.
ContactBegin MakeEvent(const btPersistentManifold& manifold, const ColliderRecord& first, const ColliderRecord& second) {
    // The collider with the smaller id becomes a, whatever order Bullet used: for first 7 and
    // second 3, a is 3 and the normal is flipped.
    const bool firstIsA = first.id < second.id;
    const ColliderRecord& a = firstIsA ? first : second;
    const ColliderRecord& b = firstIsA ? second : first;
    ContactBegin event;
    event.a = a.id;
    event.b = b.id;
    event.bodyA = a.BodyHandle();
    event.bodyB = b.BodyHandle();
    // Points beyond kMaxPoints are left out of the event.
    event.pointCount = std::min(manifold.getNumContacts(), ContactBegin::kMaxPoints);
    for (int i = 0; i < event.pointCount; ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        const btVector3 normal = firstIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        // The contact position is midway between the points on the two surfaces.
        event.points[i] = {ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f), ToGlm(normal)};
    }
    return event;
}

bool SamePair(const ContactBegin& x, const ContactBegin& y) { return x.a == y.a && x.b == y.b; }
bool PairBefore(const ContactBegin& x, const ContactBegin& y) { return PairKey(x.a, x.b) < PairKey(y.a, y.b); }

}  // namespace

// Call before the step's first Observe. The swap turns the last step's keys, already sorted by
// EndStep, into previous_ and reuses the other buffer.
void ContactTracker::BeginStep() {
    previous_.swap(current_);
    current_.clear();
    events_.clear();
}

bool ContactTracker::WasTouching(std::uint64_t key) const {
    // Binary search needs previous_ sorted, so EndStep must have closed the step before.
    return std::binary_search(previous_.begin(), previous_.end(), key);
}

void ContactTracker::Observe(const btPersistentManifold& manifold, const ColliderRecord& first,
                             const ColliderRecord& second) {
    // Ordering the ids gives a pair one key, whichever collider comes first.
    const std::uint64_t key = PairKey(std::min(first.id, second.id), std::max(first.id, second.id));
    const bool wasTouching = WasTouching(key);
    // Only a new pair has to pass ShapesMeet. A pair that was touching goes on counting while its
    // manifold is observed, so a brief gap does not raise a second begin event.
    if (!wasTouching && !ShapesMeet(manifold)) return;
    current_.push_back(key);
    if (!wasTouching) events_.push_back(MakeEvent(manifold, first, second));
}

void ContactTracker::EndStep() {
    // Sorted for the next step's WasTouching; the sort also brings repeated keys together for
    // unique.
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
    // Bullet can keep more than one manifold for a pair of colliders: report it once.
    std::stable_sort(events_.begin(), events_.end(), PairBefore);
    // After the stable sort, unique keeps the event observed first for each pair.
    events_.erase(std::unique(events_.begin(), events_.end(), SamePair), events_.end());
}

}  // namespace sb::physics
