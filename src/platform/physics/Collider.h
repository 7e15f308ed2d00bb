// Colliders as components: box, sphere, capsule and a large static ground.
// A collider belongs to the nearest rigid body above it in the hierarchy (or
// on its own object); without one it is static and follows its transform when
// game code moves it.  Deactivated colliders leave the physics world.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/engine/Binding.h"

namespace sb {

class Rigidbody;

class Collider : public Behaviour {
    SB_TYPE(Collider, Behaviour)
public:
    bool isTrigger = false;
    glm::vec3 center{0};  // in the object's local space

    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Physics side.
    std::uint32_t handle = 0;  // 0: not in the world
    // A static collider follows its transform: the move stamp last mirrored into the world.
    bool followsTransform = false;
    std::uint64_t syncedStamp = 0;
    enum class Kind { Box, Sphere, Capsule, Ground };
    virtual Kind ShapeKind() const = 0;

    static void Bind(TypeBuilder<Collider>& t);
};

class BoxCollider : public Collider {
    SB_TYPE(BoxCollider, Collider)
public:
    glm::vec3 size{1};
    Kind ShapeKind() const override { return Kind::Box; }
    static void Bind(TypeBuilder<BoxCollider>& t);
};

class SphereCollider : public Collider {
    SB_TYPE(SphereCollider, Collider)
public:
    float radius = 0.5f;
    Kind ShapeKind() const override { return Kind::Sphere; }
    static void Bind(TypeBuilder<SphereCollider>& t);
};

class CapsuleCollider : public Collider {
    SB_TYPE(CapsuleCollider, Collider)
public:
    float radius = 0.5f;
    float height = 2.0f;  // along the object's local y, caps included
    Kind ShapeKind() const override { return Kind::Capsule; }
    static void Bind(TypeBuilder<CapsuleCollider>& t);
};

// A flat static ground whose top surface is at the object's height.
class GroundCollider : public Collider {
    SB_TYPE(GroundCollider, Collider)
public:
    Kind ShapeKind() const override { return Kind::Ground; }
};

}  // namespace sb
