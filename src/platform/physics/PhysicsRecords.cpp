// Finding the collider behind a Bullet object, and small facts about records.
#include "platform/physics/PhysicsRecords.h"

#include <algorithm>

namespace sb::physics {

bool BodyRecord::HasTriggers() const {
    return std::any_of(colliders.begin(), colliders.end(), [](const ColliderRecord* c) { return c->isTrigger; });
}

// Null comes back when childIndex is out of range for a compound, as -1 is, and when the shape has
// no user pointer. For a plain shape the index is ignored.
const ColliderRecord* ColliderOf(const btCollisionObject& object, int childIndex) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        // An empty compound has no valid index, so even 0 ends here.
        if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
        shape = compound->getChildShape(childIndex);
    }
    return static_cast<const ColliderRecord*>(shape->getUserPointer());
}

}  // namespace sb::physics
