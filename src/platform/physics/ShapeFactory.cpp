// Builds Bullet shapes from collider shapes.
#include "platform/physics/ShapeFactory.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/physics/BulletConvert.h"

namespace sb::physics {
namespace {

constexpr btScalar kGroundReach = 10000;  // from the ground's origin, each way
constexpr btScalar kGroundDepth = 100;

// The ground is an endless plane to everything that touches it, but the
// broadphase sees a slab 20 km across and 100 m deep: endless bounds would
// spoil Bullet's bounding-volume tree for every query and step.
class GroundPlane : public btStaticPlaneShape {
public:
    GroundPlane() : btStaticPlaneShape(btVector3(0, 1, 0), 0) {}

    void getAabb(const btTransform& pose, btVector3& min, btVector3& max) const override {
        btTransform slab = pose;
        slab.setOrigin(pose * btVector3(0, -kGroundDepth / 2, 0));
        btTransformAabb(btVector3(kGroundReach, kGroundDepth / 2, kGroundReach), 0, slab, min, max);
    }
};

glm::vec3 BoxHalfExtents(const Shape& s) { return glm::abs(s.size * s.scale) * 0.5f; }

float SphereRadius(const Shape& s) {
    const glm::vec3 scale = glm::abs(s.scale);
    return std::abs(s.radius) * std::max({scale.x, scale.y, scale.z});
}

float CapsuleRadius(const Shape& s) { return std::abs(s.radius) * std::max(std::abs(s.scale.x), std::abs(s.scale.z)); }

// Distance between the centres of the two caps.
float CapsuleSpine(const Shape& s) {
    return std::max(0.0f, std::abs(s.height * s.scale.y) - 2.0f * CapsuleRadius(s));
}

}  // namespace

std::unique_ptr<btCollisionShape> MakeBulletShape(const Shape& s) {
    switch (s.kind) {
    case Shape::Box: return std::make_unique<btBoxShape>(ToBullet(BoxHalfExtents(s)));
    case Shape::Sphere: return std::make_unique<btSphereShape>(SphereRadius(s));
    case Shape::Capsule: return std::make_unique<btCapsuleShape>(CapsuleRadius(s), CapsuleSpine(s));
    case Shape::Ground: return std::make_unique<GroundPlane>();
    }
    return std::make_unique<btSphereShape>(SphereRadius(s));
}

btTransform CentreOffset(const Shape& s) {
    btTransform offset = btTransform::getIdentity();
    offset.setOrigin(ToBullet(s.centre * s.scale));
    return offset;
}

float ShapeVolume(const Shape& s) {
    switch (s.kind) {
    case Shape::Box: {
        const glm::vec3 e = BoxHalfExtents(s) * 2.0f;
        return e.x * e.y * e.z;
    }
    case Shape::Sphere: {
        const float r = SphereRadius(s);
        return 4.0f / 3.0f * glm::pi<float>() * r * r * r;
    }
    case Shape::Capsule: {
        const float r = CapsuleRadius(s);
        return glm::pi<float>() * r * r * (CapsuleSpine(s) + 4.0f / 3.0f * r);
    }
    case Shape::Ground: return 0;
    }
    return 0;
}

}  // namespace sb::physics
