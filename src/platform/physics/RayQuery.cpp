// Ray casts on Bullet's broadphase and per-object ray tests.
#include "platform/physics/RayQuery.h"

#include <algorithm>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/QueryFilter.h"

namespace sb::physics {
namespace {

constexpr float kLongestRay = 100000.0f;

struct BoundsCrossed : btBroadphaseRayCallback {
    BoundsCrossed(const btVector3& from, const btVector3& to, std::uint32_t layerMask, bool hitTriggers,
                  std::vector<RayQuery::Candidate>& out)
        : from(from), layerMask(layerMask), hitTriggers(hitTriggers), out(out) {
        const btVector3 unit = (to - from).normalized();
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] = unit[axis] == 0 ? BT_LARGE_FLOAT : 1 / unit[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
        m_lambda_max = unit.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (!MaySee(*proxy, layerMask, hitTriggers)) return true;
        const btVector3 bounds[2] = {proxy->m_aabbMin, proxy->m_aabbMax};
        btScalar entry = 0;
        if (!btRayAabb2(from, m_rayDirectionInverse, m_signs, bounds, entry, 0, m_lambda_max)) return true;
        out.push_back({std::max(entry, btScalar(0)) / m_lambda_max, static_cast<btCollisionObject*>(proxy->m_clientObject)});
        return true;
    }

    btVector3 from;
    std::uint32_t layerMask;
    bool hitTriggers;
    std::vector<RayQuery::Candidate>& out;
};

// Keeps the nearest hit whose collider is on the asked layers.
struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
    NearestHit(const btVector3& from, const btVector3& to, std::uint32_t layerMask)
        : ClosestRayResultCallback(from, to), layerMask(layerMask) {}

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Bullet reports which child of a compound it hit as the triangle index.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderRecord* hit = ColliderOf(*result.m_collisionObject, child);
        if (!hit || !OnLayers(*hit, layerMask)) return m_closestHitFraction;
        collider = hit;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    std::uint32_t layerMask;
    const ColliderRecord* collider = nullptr;
};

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

}  // namespace

std::optional<RayHit> RayQuery::Cast(btBroadphaseInterface& broadphase, const glm::vec3& origin,
                                     const glm::vec3& direction, float maxDistance, std::uint32_t layerMask,
                                     bool hitTriggers) {
    const float length = glm::length(direction);
    if (!(length > 0) || !(maxDistance > 0)) return std::nullopt;
    const float reach = std::min(maxDistance, kLongestRay);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction / length * reach);

    candidates_.clear();
    BoundsCrossed crossed(from, to, layerMask, hitTriggers, candidates_);
    broadphase.rayTest(from, to, crossed);
    std::sort(candidates_.begin(), candidates_.end(),
              [](const Candidate& x, const Candidate& y) { return x.entry < y.entry; });

    NearestHit nearest(from, to, layerMask);
    btTransform fromPose = btTransform::getIdentity(), toPose = btTransform::getIdentity();
    fromPose.setOrigin(from);
    toPose.setOrigin(to);
    for (const Candidate& candidate : candidates_) {
        if (candidate.entry > nearest.m_closestHitFraction) break;
        btCollisionObject* object = candidate.object;
        btCollisionWorld::rayTestSingle(fromPose, toPose, object, object->getCollisionShape(),
                                        object->getWorldTransform(), nearest);
    }
    if (!nearest.collider) return std::nullopt;
    return MakeHit(nearest, reach);
}

}  // namespace sb::physics
