// The physics world of a scene, on Bullet: colliders and rigid bodies behind
// plain handles, one fixed step at a time, the contact and trigger events of
// that step, and ray and sphere queries at any time.  It knows nothing of game
// objects: the engine keeps its components' handles and the `user` value set
// at creation tells which of its objects a handle stands for.
//
// A collider created without a body is static: game code may move it, and the
// bodies resting on or near it wake up.  Colliders created with a body make up
// that body's shape; its mass is shared among its solid colliders by volume and
// its centre of mass follows from them.  A Ground collider is always static
// and reaches 10 km around its pose.
//
// Calls with a handle that names nothing (never made, destroyed) do nothing
// and read as zero; the debug log says so.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

class btCollisionObject;
class btTransform;
class btVector3;

namespace sb::physics {

struct ColliderRecord;
struct BodyRecord;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Colliders.  `worldPose` places a static collider; a body's collider is
    // placed by `localPoseInBody`, its owner's pose relative to the body's.
    // A layer outside 0..31 is taken as 0.
    ColliderId CreateCollider(const Shape& shape, bool isTrigger, int layer, const Pose& worldPose,
                              BodyId body = NoBody, const Pose& localPoseInBody = {}, std::uint64_t user = 0);
    // Moves a static collider; a body's colliders move with their body.
    void SetColliderPose(ColliderId collider, const Pose& worldPose);
    // A disabled collider leaves the world (queries and events no longer see
    // it; a trigger it was inside reports Exit in the next step's events) and
    // comes back where it was when enabled.
    void SetColliderEnabled(ColliderId collider, bool enabled);
    // Like disabling, a trigger it was inside reports Exit in the next step.
    void DestroyCollider(ColliderId collider);
    std::uint64_t ColliderUser(ColliderId collider) const;
    BodyId ColliderBody(ColliderId collider) const;

    // Bodies.  A mass below a gram is taken as a gram.
    BodyId CreateBody(float mass, bool kinematic, bool useGravity, const Pose& pose, std::uint64_t user = 0);
    // Teleports a dynamic body; a kinematic body moves there during the next
    // step, pushing what is in its way.
    void SetPose(BodyId body, const Pose& pose);
    Pose GetPose(BodyId body) const;
    glm::vec3 GetVelocity(BodyId body) const;
    void SetVelocity(BodyId body, const glm::vec3& velocity);
    glm::vec3 GetAngularVelocity(BodyId body) const;
    void SetAngularVelocity(BodyId body, const glm::vec3& angularVelocity);
    // A force acts during the next step; an impulse changes the velocity at once.
    void AddForce(BodyId body, const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(BodyId body, const glm::vec3& force, const glm::vec3& position,
                            ForceMode mode = ForceMode::Force);
    // An impulse at the centre of mass, as ExplosionImpulse() describes: the
    // distance is measured to the nearest point of the body's bounding box.
    void AddExplosionForce(BodyId body, float strength, const glm::vec3& centre, float radius,
                           float upwardsModifier = 0);
    void SetConstraints(BodyId body, Constraints constraints);
    void SetMass(BodyId body, float mass);
    void SetKinematic(BodyId body, bool kinematic);
    void SetUseGravity(BodyId body, bool useGravity);
    // A disabled body leaves the world with all its colliders and comes back
    // where it was, with the velocity it had.
    void SetBodyEnabled(BodyId body, bool enabled);
    // Whether a kinematic body is tested against static colliders (on by default).  Bullet
    // gives the pair no response, so it matters only to whoever listens to its contacts; a car
    // driving its route over the ground, unheard, need not be tested against it every step.
    void SetStaticContacts(BodyId body, bool wanted);
    // The body's colliders stay, as static colliders where they are now.
    void DestroyBody(BodyId body);
    std::uint64_t BodyUser(BodyId body) const;

    // One fixed step of `dt` seconds, then its events.  Contacts: one event
    // per pair of solid colliders that began touching, sorted by (a, b).
    // Triggers: every overlap of a trigger with another collider as Enter,
    // Stay or Exit, sorted by (trigger, other).  Both kinds need a body on at
    // least one side: two static colliders never report.  A step of zero or
    // negative length does nothing.
    void Step(float dt);
    const std::vector<ContactBegin>& Contacts() const;
    const std::vector<TriggerEvent>& Triggers() const;
    // The simulated (not kinematic) bodies the last step may have moved, in creation order of
    // Bullet's array: those awake in it, and those that fell asleep at its end.  Resting
    // bodies are left out, so reading poses back costs what moves.
    const std::vector<BodyId>& AwakeBodies() const;

    // Nearest hit along the ray within maxDistance.
    std::optional<RayHit> RayCast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                  std::uint32_t layerMask = ~0u, bool hitTriggers = false) const;
    // Every collider inside or touching the sphere, sorted by id.
    void OverlapSphere(const glm::vec3& centre, float radius, std::uint32_t layerMask, std::vector<ColliderId>& out,
                       bool includeTriggers = true) const;

private:
    struct Bullet;

    ColliderRecord* FindCollider(ColliderId id, const char* call) const;
    BodyRecord* FindBody(BodyId id, const char* call) const;

    void PlaceStatic(ColliderRecord& collider, const btTransform& ownerPose);
    void AttachToBody(ColliderRecord& collider, BodyRecord& body);
    void DetachFromBody(ColliderRecord& collider);
    bool BelongsInWorld(const ColliderRecord& collider) const;
    void SyncColliderMembership(ColliderRecord& collider);
    void AddColliderObject(ColliderRecord& collider);
    void RemoveColliderObject(ColliderRecord& collider);
    void ReleaseColliderObject(ColliderRecord& collider);  // without waking what is near

    void AddBodyToWorld(BodyRecord& body);
    void RemoveBodyFromWorld(BodyRecord& body);
    void RebuildBody(BodyRecord& body);
    void ChangeBodyMode(BodyRecord& body);
    void SyncBodyMembership(BodyRecord& body);
    void MoveRidingTriggers(BodyRecord& body);
    void RefreshBoundsAhead(btCollisionObject& object, const btVector3& moved);
    void WakeBodiesAround(const btCollisionObject& object);

    void RebuildStaticTreeWhenGrown();
    void CollectEvents();
    void CollectAwakeBodies();

    std::unique_ptr<Bullet> bullet_;
    // By handle: handles count up and are never reused, so a stale handle finds nothing.  Only
    // the living are kept: a vector indexed by handle would grow with every collider a scene
    // load ever made.
    std::unordered_map<ColliderId, std::unique_ptr<ColliderRecord>> colliders_;
    std::unordered_map<BodyId, std::unique_ptr<BodyRecord>> bodies_;
    std::vector<BodyRecord*> bodiesWithTriggers_;
    std::vector<BodyId> awake_;  // in creation order, for a deterministic step
    ColliderId nextCollider_ = 1;
    BodyId nextBody_ = 1;
    int restingLeavesAtRebuild_ = 0;
};

}  // namespace sb::physics
