// Ray casts: a nearest-first walk of Bullet's broadphase trees, with Bullet's
// per-object ray tests at the leaves.
#include "platform/physics/RayQuery.h"

#include <algorithm>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/QueryFilter.h"

namespace sb::physics {
namespace {

// Cast cuts the distance to this, so an infinite maxDistance still gives a finite end point for
// the ray.
constexpr float kLongestRay = 100000.0f;

// Keeps the nearest hit whose collider is on the asked layers.
struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
    NearestHit(const btVector3& from, const btVector3& to, std::uint32_t layerMask)
        : ClosestRayResultCallback(from, to), layerMask(layerMask) {}

    // Bullet calls this for a hit within the current closest fraction. The base method then lowers
    // that fraction, so collider and the stored fraction, point and normal belong to the same hit.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Bullet reports which child of a compound it hit as the triangle index.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderRecord* hit = ColliderOf(*result.m_collisionObject, child);
        // Returning the fraction unchanged leaves the ray as long as it was, so a collider on
        // other layers does not hide one behind it.
        if (!hit || !OnLayers(*hit, layerMask)) return m_closestHitFraction;
        collider = hit;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    std::uint32_t layerMask;
    const ColliderRecord* collider = nullptr;
};

// The ray as the slab test wants it.
struct Ray {
    // Divides by the length, so the two ends must differ; Cast turns away zero directions and
    // distances before it builds a ray.
    Ray(const btVector3& from, const btVector3& to) : from(from), length((to - from).length()) {
        const btVector3 unit = (to - from) / length;
        for (int axis = 0; axis < 3; ++axis) {
            // A large number stands in for 1/0, which would turn into NaN when multiplied by a
            // zero offset to a box face.
            inverseDirection[axis] = unit[axis] == 0 ? BT_LARGE_FLOAT : 1 / unit[axis];
            // The sign is an index into the bounds in Enters: 1 picks the maximum as the near face
            // for a ray going down the axis.
            signs[axis] = inverseDirection[axis] < 0;
        }
    }

    bool Enters(const btDbvtNode& node, btScalar& entry) const {
        const btVector3 bounds[2] = {node.volume.Mins(), node.volume.Maxs()};
        if (!btRayAabb2(from, inverseDirection, signs, bounds, entry, 0, length)) return false;
        // A ray that starts inside the box gets a negative entry: from x = 0 along +x, a box from
        // -2 to 3 gives -2, which becomes 0.
        entry = std::max(entry, btScalar(0));
        return true;
    }

    btVector3 from;
    btScalar length;
    btVector3 inverseDirection;
    unsigned signs[3];
};

// Needs a hit with a collider. The distance is the fraction of the whole ray: 0.25 of a reach of
// 40 is 10.
RayHit MakeHit(const NearestHit& nearest, float reach) {
    RayHit hit;
    hit.collider = nearest.collider->id;
    hit.body = nearest.collider->BodyHandle();
    hit.point = ToGlm(nearest.m_hitPointWorld);
    btVector3 normal = nearest.m_hitNormalWorld;
    hit.normal = ToGlm(normal.safeNormalize());
    hit.distance = nearest.m_closestHitFraction * reach;
    return hit;
}

// Pushes the branches the ray enters, the nearer one last so it is walked first.
void PushEntered(const Ray& ray, const btDbvtNode* a, const btDbvtNode* b, std::vector<RayQuery::Branch>& stack) {
    RayQuery::Branch first{0, a}, second{0, b};
    const bool entersFirst = a && ray.Enters(*a, first.entry);
    const bool entersSecond = b && ray.Enters(*b, second.entry);
    // Entries 5 and 9 are pushed as 9, then 5. The swap happens only when both were entered, so
    // the two flags stay right for either order.
    if (entersFirst && entersSecond && first.entry < second.entry) std::swap(first, second);
    if (entersFirst) stack.push_back(first);
    if (entersSecond) stack.push_back(second);
}

}  // namespace

std::optional<RayHit> RayQuery::Cast(const btDbvtBroadphase& broadphase, const glm::vec3& origin,
                                     const glm::vec3& direction, float maxDistance, std::uint32_t layerMask,
                                     bool hitTriggers) {
    const float length = glm::length(direction);
    // Written as negations so that NaN is turned away too.
    if (!(length > 0) || !(maxDistance > 0)) return std::nullopt;
    const float reach = std::min(maxDistance, kLongestRay);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction / length * reach);
    const Ray ray(from, to);
    btTransform fromPose = btTransform::getIdentity(), toPose = btTransform::getIdentity();
    fromPose.setOrigin(from);
    toPose.setOrigin(to);

    NearestHit nearest(from, to, layerMask);
    toWalk_.clear();
    // Bullet keeps moving and fixed objects in separate trees. Sharing one stack lets a hit in
    // either tree cut branches of the other; an empty tree has a null root.
    PushEntered(ray, broadphase.m_sets[0].m_root, broadphase.m_sets[1].m_root, toWalk_);
    while (!toWalk_.empty()) {
        const Branch branch = toWalk_.back();
        toWalk_.pop_back();
        // A hit may have come since the branch was pushed. With a ray of 100 and a closest
        // fraction of 0.3, a branch entered at 45 is dropped. The stack as a whole is not sorted,
        // so the walk goes on.
        if (branch.entry > nearest.m_closestHitFraction * ray.length) continue;
        const btDbvtNode& node = *branch.node;
        if (node.isinternal()) {
            PushEntered(ray, node.childs[0], node.childs[1], toWalk_);
            continue;
        }
        const auto& proxy = *static_cast<const btBroadphaseProxy*>(node.data);
        if (!CarriesLayers(proxy, layerMask)) continue;
        auto* object = static_cast<btCollisionObject*>(proxy.m_clientObject);
        if (!Visible(*object, hitTriggers)) continue;
        // Reports to addSingleResult, which checks the layers of the very collider hit and
        // shortens the range for the branches still waiting.
        btCollisionWorld::rayTestSingle(fromPose, toPose, object, object->getCollisionShape(),
                                        object->getWorldTransform(), nearest);
    }
    if (!nearest.collider) return std::nullopt;
    return MakeHit(nearest, reach);
}

}  // namespace sb::physics
