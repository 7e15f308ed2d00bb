// What the world keeps for each collider and body, and how a Bullet object
// found by a step or a query leads back to the collider it stands for.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace sb::physics {

struct BodyRecord;

struct ColliderRecord {
    ColliderId id = NoCollider;
    std::uint64_t user = 0;
    Shape shape;
    bool isTrigger = false;
    int layer = 0;
    bool enabled = true;
    std::unique_ptr<btCollisionShape> bulletShape;  // its user pointer leads back here
    btTransform centreOffset = btTransform::getIdentity();
    BodyRecord* body = nullptr;  // none: a static collider
    btTransform localInBody = btTransform::getIdentity();
    // A collider's own object in the world: every static collider, and the
    // triggers riding on a body (a trigger cannot be part of a body's solid
    // compound, which would make it push things).  Solid colliders of a body
    // live as children of the body's compound instead.
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;

    BodyId BodyHandle() const;
    int FilterGroup() const { return static_cast<int>(1u << layer); }
};

struct BodyRecord {
    BodyId id = NoBody;
    std::uint64_t user = 0;
    float mass = 1;
    bool kinematic = false;
    bool useGravity = true;
    bool enabled = true;
    Constraints constraints = Constraints::None;
    std::unique_ptr<btCompoundShape> compound;  // the enabled solid colliders
    std::unique_ptr<btRigidBody> rigid;
    // Bullet moves the centre of mass on the principal axes; this is that
    // frame seen from the body's own pose.
    btTransform massFrame = btTransform::getIdentity();
    btVector3 inertiaPerMass{0.1f, 0.1f, 0.1f};
    std::vector<ColliderRecord*> colliders;  // in the order they were added
    bool inWorld = false;
    bool awakeLastStep = false;  // simulated bodies: whether the previous step moved it
    bool staticContacts = true;  // kinematic bodies: paired with static colliders

    btTransform PoseTransform() const { return rigid->getWorldTransform() * massFrame.inverse(); }
    bool HasTriggers() const;
};

inline BodyId ColliderRecord::BodyHandle() const { return body ? body->id : NoBody; }

// The collider behind a Bullet object; childIndex picks the child of a
// body's compound (Bullet reports it with each contact and ray hit).
const ColliderRecord* ColliderOf(const btCollisionObject& object, int childIndex);

}  // namespace sb::physics
