/*
 * Answers ray and sphere queries in terms of components. Each query first has PhysicsSystem sync
 * transforms, so that objects moved this frame are tested where they now stand, then asks the
 * world and maps the ids it returns back to components.
 */
#include "platform/physics/PhysicsQueries.h"

#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"

namespace sb {

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

namespace Physics {

bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
             std::uint32_t layerMask) {
    PhysicsSystem& physics = PhysicsSystem::Get();
    physics.SyncTransforms();
    // An infinite reach would give the ray no finite end point, so a very long one replaces it.
    const float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    auto found = physics.World().RayCast(origin, direction, reach, layerMask, false);
    if (!found) return false;
    Collider* c = physics.ColliderFor(found->collider);
    // On either false return, hit keeps what the caller had in it.
    if (!c) return false;
    hit = RaycastHit{c, physics.BodyFor(found->body), found->point, found->normal, found->distance};
    return true;
}

void OverlapSphere(const glm::vec3& centre, float radius, std::vector<Collider*>& out, std::uint32_t layerMask) {
    // Reused between calls, so its storage is not allocated afresh each time.
    static std::vector<physics::ColliderId> ids;
    PhysicsSystem& physics = PhysicsSystem::Get();
    physics.SyncTransforms();
    physics.World().OverlapSphere(centre, radius, layerMask, ids, true);
    // Results replace what out held; ids without a component are skipped.
    out.clear();
    for (physics::ColliderId id : ids)
        if (Collider* c = physics.ColliderFor(id)) out.push_back(c);
}

}  // namespace Physics
}  // namespace sb
