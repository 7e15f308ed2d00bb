// Sphere overlap queries: broadphase bounds, then exact distances.
#include "platform/physics/SphereOverlap.h"

#include <algorithm>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/QueryFilter.h"

namespace sb::physics {
namespace {

// Added to the radius for both the broadphase box and the exact test, so rounding does not lose a
// collider that just touches. SphereReaches itself adds nothing.
constexpr btScalar kTouchTolerance = 0.001f;

// Clamps the point into the box to find the nearest point of it. For half extents of 1 and a point
// at (4, 5, 0) that is (1, 1, 0), a distance of 5; a point inside gives 0.
btScalar DistanceToBox(const btBoxShape& box, const btVector3& local) {
    const btVector3 half = box.getHalfExtentsWithMargin();
    btVector3 nearest = local;
    nearest.setMax(-half);
    nearest.setMin(half);
    return (local - nearest).length();
}

// Measures to the nearest point of the segment between the cap centres, then takes off the radius.
// With y up, half height 1 and radius 0.5, a point at (3, 5, 0) is 5 - 0.5 = 4.5 away; inside, the
// result is negative.
btScalar DistanceToCapsule(const btCapsuleShape& capsule, const btVector3& local) {
    const int axis = capsule.getUpAxis();
    btVector3 spine(0, 0, 0);
    spine[axis] = btClamped(local[axis], -capsule.getHalfHeight(), capsule.getHalfHeight());
    return (local - spine).length() - capsule.getRadius();
}

// Signed: below the surface it is negative and so within any radius that is not negative.
btScalar HeightAbovePlane(const btStaticPlaneShape& plane, const btVector3& local) {
    return plane.getPlaneNormal().dot(local) - plane.getPlaneConstant();
}

// Gets the objects whose bounds meet the query box and adds the ids of the colliders that pass.
// process returns true whatever it finds, as the query wants all colliders and not just the first.
struct TouchingSphere : btBroadphaseAabbCallback {
    TouchingSphere(const btVector3& centre, btScalar radius, std::uint32_t layerMask, bool includeTriggers,
                   std::vector<ColliderId>& out)
        : centre(centre), radius(radius), layerMask(layerMask), includeTriggers(includeTriggers), out(out) {}

    bool process(const btBroadphaseProxy* proxy) override {
        if (!CarriesLayers(*proxy, layerMask)) return true;
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!Visible(object, includeTriggers)) return true;
        const btCollisionShape& shape = *object.getCollisionShape();
        if (!shape.isCompound()) {
            Consider(ColliderOf(object, -1), shape, object.getWorldTransform());
            return true;
        }
        // The children of a compound are separate colliders, each measured at its own place: the
        // object's transform times the child's.
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            Consider(ColliderOf(object, i), *compound.getChildShape(i),
                     object.getWorldTransform() * compound.getChildTransform(i));
        return true;
    }

    // The proxy's layer test speaks for the whole object, so each collider's own layer is checked
    // here, before the costlier distance.
    void Consider(const ColliderRecord* collider, const btCollisionShape& shape, const btTransform& pose) {
        if (collider && OnLayers(*collider, layerMask) && SphereReaches(shape, pose, centre, radius))
            out.push_back(collider->id);
    }

    btVector3 centre;
    btScalar radius;
    std::uint32_t layerMask;
    bool includeTriggers;
    std::vector<ColliderId>& out;
};

}  // namespace

// Works in the shape's own space. The pose must carry no scale, or the distances would not be in
// world units.
bool SphereReaches(const btCollisionShape& shape, const btTransform& pose, const btVector3& centre, btScalar radius) {
    const btVector3 local = pose.invXform(centre);
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: return DistanceToBox(static_cast<const btBoxShape&>(shape), local) <= radius;
    case SPHERE_SHAPE_PROXYTYPE:
        return local.length() - static_cast<const btSphereShape&>(shape).getRadius() <= radius;
    case CAPSULE_SHAPE_PROXYTYPE: return DistanceToCapsule(static_cast<const btCapsuleShape&>(shape), local) <= radius;
    case STATIC_PLANE_PROXYTYPE:
        return HeightAbovePlane(static_cast<const btStaticPlaneShape&>(shape), local) <= radius;
    // A compound ends up here as well, so callers must pass its children one by one.
    default: return false;
    }
}

void CollectTouchingSphere(btBroadphaseInterface& broadphase, const glm::vec3& centre, float radius,
                           std::uint32_t layerMask, bool includeTriggers, std::vector<ColliderId>& out) {
    out.clear();
    // Turns away NaN as well as negative radii, with the list already emptied. A radius of 0 asks
    // what is at a point.
    if (!(radius >= 0)) return;
    const btScalar reach = radius + kTouchTolerance;
    const btVector3 middle = ToBullet(centre);
    const btVector3 corner(reach, reach, reach);
    TouchingSphere touching(middle, reach, layerMask, includeTriggers, out);
    // The box's corners lie outside the sphere, about 3.46 from the centre for a reach of 2, so
    // TouchingSphere still has to measure.
    broadphase.aabbTest(middle - corner, middle + corner, touching);
    // unique drops only neighbours that are equal, so the sort has to come first.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace sb::physics
