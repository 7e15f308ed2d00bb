// The physics world of the running game, tied to the engine's components:
// colliders and rigid bodies enter and leave it as their objects activate,
// deactivate and die; poses are mirrored both ways around every fixed step;
// the step's contacts and triggers are delivered to behaviours as
// OnCollisionEnter and OnTriggerEnter / Stay / Exit.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TriggerOverlaps.h"

namespace sb {

class Collider;
class Rigidbody;

class PhysicsSystem : public FrameSystem {
public:
    static PhysicsSystem& Get();  // registers itself with the engine on first use
    physics::PhysicsWorld& World() { return *world_; }
    // Real seconds spent in fixed steps (with the behaviours' contact callbacks) since the
    // start; the performance overlay shows the difference per frame.
    double StepSeconds() const { return stepSeconds_; }

    void FixedStep(float dt) override;
    void SceneUnloaded() override;
    void EngineReset() override;

    void Add(Collider& c);
    void Remove(Collider& c, bool destroyed);
    void Add(Rigidbody& b);
    void Remove(Rigidbody& b, bool destroyed);
    // The body leaves the world, or comes back where its object is now (see Rigidbody).
    void DetectCollisionsChanged(Rigidbody& b);

    // Components enabled since the last step enter the world now, so fields
    // set right after AddComponent count.  Queries and steps call it first.
    void Flush();
    // Flush, and moved transforms pushed into the world: what queries see is now.
    void SyncTransforms();

    Collider* ColliderFor(physics::ColliderId id) const;
    Rigidbody* BodyFor(physics::BodyId id) const;

private:
    PhysicsSystem();
    static void HeardMove(Transform& moved);
    void PushMovedTransforms();
    void PushPose(Behaviour& component);
    void Watch(Behaviour& component);
    void Unwatch(Behaviour& component);
    void PullSimulatedPoses();
    void DeliverContacts();
    void DeliverTriggers();
    void LeaveTriggers(Collider& c);
    void Enter(Collider& c);
    void Enter(Rigidbody& b);
    void Rejoin(Rigidbody& b);

    std::unique_ptr<physics::PhysicsWorld> world_;
    double stepSeconds_ = 0;
    std::unordered_map<physics::ColliderId, Collider*> colliders_;
    std::unordered_map<physics::BodyId, Rigidbody*> bodies_;
    physics::TriggerOverlaps inside_;
    // The bodies and static colliders each watched transform moves, so a move is mirrored
    // without looking through every component of its object.
    std::unordered_multimap<const Transform*, Behaviour*> watchers_;
    std::vector<Ref<Behaviour>> pending_;  // colliders and bodies waiting to enter
    // Watched transforms that moved since the last step; only looked up in watchers_, so one
    // whose object has gone since is simply not found.
    std::vector<const Transform*> moved_, moving_;
    std::vector<physics::ContactBegin> contacts_;  // this step's events, kept for their capacity
    std::vector<physics::TriggerEvent> triggers_;
};

}  // namespace sb
