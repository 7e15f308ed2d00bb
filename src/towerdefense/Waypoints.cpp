/*
 * Fills the shared path on waking and exposes it as a property that refuses writes.
 */
#include "towerdefense/Waypoints.h"

namespace sb {

void Waypoints::Bind(TypeBuilder<Waypoints>& t) {
    t.Property(
        "points", [](Waypoints&) { return points; }, [](Waypoints&, const Value&) { return false; });
}

SB_REGISTER(Waypoints)

void Waypoints::Awake() {
    // Static, so it may still hold an earlier instance's points.
    points.clear();
    for (Transform* child : transform().Children()) points.emplace_back(&child->gameObject());
}

}  // namespace sb
