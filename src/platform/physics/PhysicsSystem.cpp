#include "platform/physics/PhysicsSystem.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <chrono>

namespace sb {
namespace {

physics::Pose WorldPose(const Transform& t) { return {t.Position(), t.Rotation()}; }

// The live rigid body a collider belongs to: the nearest one on its object or above.
Rigidbody* OwningBody(const Collider& c) {
    // A disabled body does not stop the climb: with one on the parent and a live one on the
    // grandparent, the collider belongs to the grandparent's.
    for (const Transform* t = &c.transform(); t; t = t->Parent()) {
        if (auto* b = t->gameObject().GetComponent<Rigidbody>())
            if (b->enabled() && b->gameObject().activeInHierarchy()) return b;
    }
    return nullptr;
}

// Fills in only what the kind uses and leaves the rest at Shape's defaults. Sizes go in unscaled,
// with the scale beside them.
physics::Shape ShapeOf(const Collider& c) {
    physics::Shape s;
    s.centre = c.center;
    s.scale = c.transform().LossyScale();
    switch (c.ShapeKind()) {
        case Collider::Kind::Box:
            s.kind = physics::Shape::Box;
            s.size = static_cast<const BoxCollider&>(c).size;
            break;
        case Collider::Kind::Sphere:
            s.kind = physics::Shape::Sphere;
            s.radius = static_cast<const SphereCollider&>(c).radius;
            break;
        case Collider::Kind::Capsule:
            s.kind = physics::Shape::Capsule;
            s.radius = static_cast<const CapsuleCollider&>(c).radius;
            s.height = static_cast<const CapsuleCollider&>(c).height;
            break;
        case Collider::Kind::Ground: s.kind = physics::Shape::Ground; break;
    }
    return s;
}

// Whether any behaviour that hears the body's contacts (on its object or on one of its
// colliders' objects) listens to them.
bool ListensToContacts(const Rigidbody& b, const std::vector<Collider*>& below) {
    // The type's hook bits alone decide, so a disabled behaviour counts as a listener here, though
    // Notify would skip it.
    auto listens = [](const GameObject& o) {
        for (const auto& c : o.Components())
            if (c->Type().hooks & kHookCollisionEnter) return true;
        return false;
    };
    if (listens(b.gameObject())) return true;
    // A collider below may belong to a nested live body instead, and then its listeners do not
    // count for this one.
    for (const Collider* c : below)
        if (OwningBody(*c) == &b && listens(c->gameObject())) return true;
    return false;
}

// The touched object: the object of the touched collider's rigid body, or its own.
GameObject& TouchedObject(Collider& c) {
    Rigidbody* b = c.attachedRigidbody();
    return b ? b->gameObject() : c.gameObject();
}

// The objects that hear of what touches a collider: its own and, when it is
// another one, its rigid body's.
struct Hearers {
    GameObject* objects[2] = {nullptr, nullptr};
    explicit Hearers(Collider& receiver) {
        objects[0] = &receiver.gameObject();
        // The second slot stays null when the body sits on the collider's own object; otherwise
        // its behaviours would hear everything twice.
        if (Rigidbody* b = receiver.attachedRigidbody(); b && &b->gameObject() != objects[0]) objects[1] = &b->gameObject();
    }
    bool Listen(std::uint32_t hookBit) const {
        for (const GameObject* o : objects)
            if (o)
                for (const auto& c : o->Components())
                    if (c->Type().hooks & hookBit) return true;
        return false;
    }
};

// Calls `hook` on every behaviour of the hearing objects that overrides it.
template <typename Hook>
void Notify(Collider& receiver, std::uint32_t hookBit, Hook&& hook) {
    for (GameObject* o : Hearers(receiver).objects) {
        if (!o) continue;
        Ref<GameObject> alive(o);
        // A hook may destroy the object, so alive is tested before o is used. It may also add
        // components, so the loop goes by index and reads the size anew instead of holding
        // iterators.
        for (size_t i = 0; alive && i < o->Components().size(); ++i) {
            Behaviour& b = *o->Components()[i];
            // Asked just before the call, so a behaviour that an earlier hook disabled is passed
            // over.
            if ((b.Type().hooks & hookBit) && b.isActiveAndEnabled()) hook(b);
        }
    }
}

std::uint32_t HookOf(physics::TriggerEvent::Phase phase) {
    switch (phase) {
        case physics::TriggerEvent::Enter: return kHookTriggerEnter;
        case physics::TriggerEvent::Stay: return kHookTriggerStay;
        case physics::TriggerEvent::Exit: return kHookTriggerExit;
    }
    // Reached only by a value outside the enum; with no bit set, no behaviour would match.
    return 0;
}

}  // namespace

PhysicsSystem& PhysicsSystem::Get() {
    // HeardMove comes back through Get, so no move may be reported while this initialiser runs:
    // entering it again from within is undefined behaviour.
    static PhysicsSystem* system = [] {
        auto* s = new PhysicsSystem();
        Engine::Get().AddSystem(s);
        return s;
    }();
    return *system;
}

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<physics::PhysicsWorld>()) {
    Transform::SetMoveListener(&PhysicsSystem::HeardMove);
}

// Only queues the address. If a transform is queued twice, the second PushPose finds the stamps
// equal and does nothing.
void PhysicsSystem::HeardMove(Transform& moved) { Get().moved_.push_back(&moved); }

void PhysicsSystem::EngineReset() {
    // Components were destroyed with the world of objects; start an empty world.
    colliders_.clear();
    // These maps and inside_ are keyed by the old world's handles. The new world counts from the
    // start again, so a kept entry could answer for the wrong component.
    bodies_.clear();
    inside_.Clear();
    pending_.clear();
    moved_.clear();
    watchers_.clear();
    world_ = std::make_unique<physics::PhysicsWorld>();
}

// Bullet's world keeps traces of everything that was ever in it (the order of
// its pairs, its trees), and they decide the order contacts are solved in.  A
// scene that starts in a world that held nothing lasting starts in a new one,
// so it plays the same whatever ran before it: watched again, it ends where it
// ended.
void PhysicsSystem::SceneUnloaded() {
    if (!colliders_.empty() || !bodies_.empty()) return;
    inside_.Clear();
    world_ = std::make_unique<physics::PhysicsWorld>();
}

// Null once the collider has been removed as destroyed; one that is merely disabled is still
// found.
Collider* PhysicsSystem::ColliderFor(physics::ColliderId id) const {
    auto it = colliders_.find(id);
    return it == colliders_.end() ? nullptr : it->second;
}

Rigidbody* PhysicsSystem::BodyFor(physics::BodyId id) const {
    auto it = bodies_.find(id);
    return it == bodies_.end() ? nullptr : it->second;
}

// A handle means the body has been in the world before, so it goes back at once; a new one waits
// for Flush.
void PhysicsSystem::Add(Rigidbody& b) {
    if (b.handle) Enter(b);
    else pending_.emplace_back(&b);
}

void PhysicsSystem::Add(Collider& c) {
    if (c.handle) Enter(c);
    else pending_.emplace_back(&c);
}

void PhysicsSystem::Flush() {
    if (pending_.empty()) return;
    std::vector<Ref<Behaviour>> entering;
    // Emptied before the loop, so anything added meanwhile waits for the next Flush and does not
    // disturb the iteration.
    entering.swap(pending_);
    for (auto& ref : entering) {
        Behaviour* b = ref.Get();
        // A component that died or was disabled while waiting is dropped, not kept; it has to be
        // added again to enter.
        if (!b || !b->isActiveAndEnabled()) continue;
        if (b->Type().IsA(Rigidbody::StaticType())) {
            auto& body = static_cast<Rigidbody&>(*b);
            // A collider earlier in the queue may have brought its body in already.
            if (!body.handle) Enter(body);
        } else if (auto& c = static_cast<Collider&>(*b); !c.handle) {
            Enter(c);
        }
    }
}

void PhysicsSystem::SyncTransforms() {
    // Entering records the current stamp, so the push that follows skips what has just entered.
    Flush();
    PushMovedTransforms();
}

void PhysicsSystem::Enter(Rigidbody& b) {
    if (b.handle) {
        // With collisions off the body stays out even when its component is enabled again;
        // DetectCollisionsChanged brings it back.
        if (b.detectCollisions()) Rejoin(b);
        return;
    }
    b.handle = world_->CreateBody(b.mass, b.isKinematic, b.useGravity, WorldPose(b.transform()), b.id());
    bodies_[b.handle] = &b;
    if (b.detectCollisions()) Watch(b);
    else world_->SetBodyEnabled(b.handle, false);
    // CreateBody was given this very pose, so it counts as mirrored.
    b.syncedStamp = b.transform().MoveStamp();
    // The cast goes by number, so the component's enum must match physics::Constraints: 0 None, 1
    // FreezeRotation, 2 FreezeAll.
    world_->SetConstraints(b.handle, static_cast<physics::Constraints>(static_cast<int>(b.constraints())));
    std::vector<Collider*> below;
    b.gameObject().GetComponentsInChildren(below);
    // Decided on the first entry only; a body that comes back returns early above and keeps the
    // answer.
    world_->SetStaticContacts(b.handle, ListensToContacts(b, below));
    // Colliders that entered the world before their body join it now.
    for (Collider* c : below) {
        if (!c->handle || OwningBody(*c) != &b) continue;
        // The world ties a collider to its body at creation, so joining means destroying it and
        // creating it again under a new handle.
        Remove(*c, true);
        Enter(*c);
    }
}

void PhysicsSystem::Remove(Rigidbody& b, bool destroyed) {
    if (!b.handle) return;
    if (!destroyed) {
        // The handle, map entry and watch all stay, so Enter can bring the same body back.
        world_->SetBodyEnabled(b.handle, false);
        return;
    }
    world_->DestroyBody(b.handle);  // its colliders stay behind as static ones
    bodies_.erase(b.handle);
    // A body is watched only while its collisions are on, so the same condition here keeps Watch
    // and Unwatch paired.
    if (b.detectCollisions()) Unwatch(b);
    b.handle = 0;
}

// Back where its object is now, which it may have reached by any path meanwhile.
void PhysicsSystem::Rejoin(Rigidbody& b) {
    // The pose goes in before the body is enabled, so it joins the world at its new place and not
    // where it left.
    world_->SetPose(b.handle, WorldPose(b.transform()));
    world_->SetBodyEnabled(b.handle, true);
    b.syncedStamp = b.transform().MoveStamp();
}

// Out of the world its moves are not mirrored, so its transform is not watched either.
void PhysicsSystem::DetectCollisionsChanged(Rigidbody& b) {
    if (!b.handle) return;
    if (b.detectCollisions()) {
        Watch(b);
        // A disabled body is watched but stays out; Enter rejoins it once it is enabled.
        if (b.isActiveAndEnabled()) Rejoin(b);
    } else {
        Unwatch(b);
        world_->SetBodyEnabled(b.handle, false);
    }
}

void PhysicsSystem::Enter(Collider& c) {
    if (c.handle) {
        // PushPose skips inactive components, so a static collider may have moved unnoticed. One
        // on a body follows that body, and SetColliderPose would refuse it.
        if (!c.attachedRigidbody()) world_->SetColliderPose(c.handle, WorldPose(c.transform()));
        world_->SetColliderEnabled(c.handle, true);
        return;
    }
    Rigidbody* body = OwningBody(c);
    // CreateCollider needs the body's handle. This collider has none yet, so the body's pass over
    // the colliders below skips it and it is created just once.
    if (body && !body->handle) Enter(*body);
    physics::Pose local;
    if (body) {
        // The collider's pose as seen from the body. With the body at (10, 0, 0) turned 90 degrees
        // about y and the collider at (12, 0, 0), the offset (2, 0, 0) becomes (0, 0, 2).
        const glm::quat inverse = glm::inverse(body->transform().Rotation());
        local.position = inverse * (c.transform().Position() - body->transform().Position());
        local.rotation = inverse * c.transform().Rotation();
    }
    c.handle = world_->CreateCollider(ShapeOf(c), c.isTrigger, c.gameObject().layer(), WorldPose(c.transform()),
                                      body ? body->handle : physics::NoBody, local, c.id());
    colliders_[c.handle] = &c;
    // A body's colliders move with it in the world, so only static ones need their transform
    // watched.
    if (!body) {
        c.followsTransform = true;
        c.syncedStamp = c.transform().MoveStamp();
        Watch(c);
    }
}

void PhysicsSystem::Remove(Collider& c, bool destroyed) {
    if (!c.handle) return;
    // Has to come before the handle is erased, because the exits are told by looking both
    // colliders up. Disabling counts as leaving too.
    LeaveTriggers(c);
    if (!destroyed) {
        world_->SetColliderEnabled(c.handle, false);
        return;
    }
    world_->DestroyCollider(c.handle);
    colliders_.erase(c.handle);
    if (c.followsTransform) Unwatch(c);
    c.followsTransform = false;
    c.handle = 0;
}

// A collider that leaves the world leaves every trigger it was in, at once,
// so no handler ever hears of a collider that is gone.
void PhysicsSystem::LeaveTriggers(Collider& c) {
    std::vector<physics::TriggerOverlaps::Pair> leaving;  // exit handlers may leave more
    // The pairs go before any handler runs, so an exit the world reports later finds nothing to
    // erase and is not told twice.
    inside_.TakeAllOf(c.handle, leaving);
    for (const auto& [triggerId, otherId] : leaving) {
        // Looked up for each pair in turn, since a handler of an earlier pair may have destroyed
        // either collider.
        Collider* trigger = ColliderFor(triggerId);
        Collider* other = ColliderFor(otherId);
        if (!trigger || !other) continue;
        // An object on its way out is not called itself, but the other side still hears the exit.
        if (!trigger->gameObject().IsBeingDestroyed())
            Notify(*trigger, kHookTriggerExit, [&](Behaviour& b) { b.OnTriggerExit(*other); });
        if (!other->gameObject().IsBeingDestroyed())
            Notify(*other, kHookTriggerExit, [&](Behaviour& b) { b.OnTriggerExit(*trigger); });
    }
}

void PhysicsSystem::FixedStep(float dt) {
    const auto start = std::chrono::steady_clock::now();
    SyncTransforms();
    world_->Step(dt);
    // Before the events, so handlers find transforms where the step left them.
    PullSimulatedPoses();
    DeliverContacts();
    DeliverTriggers();
    stepSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Only objects whose watched transforms moved are looked at; a stamp that
// matches the last one mirrored (a pose written back after a step) is no move.
void PhysicsSystem::PushMovedTransforms() {
    // Swapping keeps both lists' capacity, and a move reported during the loop lands in moved_ for
    // the next push.
    moving_.swap(moved_);
    moved_.clear();
    Transform::NextMoveEpoch();
    for (const Transform* moved : moving_) {
        const auto [first, last] = watchers_.equal_range(moved);
        for (auto it = first; it != last; ++it) PushPose(*it->second);
    }
    moving_.clear();
}

void PhysicsSystem::Watch(Behaviour& component) {
    component.transform().Watch();
    watchers_.emplace(&component.transform(), &component);
}

void PhysicsSystem::Unwatch(Behaviour& component) {
    component.transform().Unwatch();
    const auto [first, last] = watchers_.equal_range(&component.transform());
    // Other components may watch the same transform, so only this one's entry goes. Erasing
    // invalidates the iterator, hence the immediate return.
    for (auto it = first; it != last; ++it)
        if (it->second == &component) {
            watchers_.erase(it);
            return;
        }
}

void PhysicsSystem::PushPose(Behaviour& component) {
    // The old stamp is left alone; Enter sends the current pose when the component comes back.
    if (!component.isActiveAndEnabled()) return;
    const std::uint64_t now = component.transform().MoveStamp();
    // Only colliders and rigid bodies are ever watched, so anything else here is a body.
    if (component.Type().IsA(Collider::StaticType())) {
        auto& c = static_cast<Collider&>(component);
        if (!c.followsTransform || c.syncedStamp == now) return;
        c.syncedStamp = now;
        world_->SetColliderPose(c.handle, WorldPose(c.transform()));
    } else {
        auto& b = static_cast<Rigidbody&>(component);
        if (!b.handle || b.syncedStamp == now) return;
        b.syncedStamp = now;
        // The world takes this as motion for a kinematic body, which pushes what is in the way; a
        // simulated body is simply set down there.
        world_->SetPose(b.handle, WorldPose(b.transform()));
    }
}

// Only bodies the step may have moved; a settled pile costs nothing here.
void PhysicsSystem::PullSimulatedPoses() {
    for (physics::BodyId id : world_->AwakeBodies()) {
        Rigidbody* b = BodyFor(id);
        // Kinematic bodies are led by their transforms, so nothing is written back to them.
        if (!b || b->isKinematic || !b->isActiveAndEnabled()) continue;
        const physics::Pose pose = world_->GetPose(id);
        b->transform().SetPositionAndRotation(pose.position, pose.rotation);
        // Read after the write, which is itself a move; an earlier stamp would differ at the next
        // push and send the pose back in.
        b->syncedStamp = b->transform().MoveStamp();
    }
}

void PhysicsSystem::DeliverContacts() {
    contacts_.assign(world_->Contacts().begin(), world_->Contacts().end());  // handlers may change the world
    for (const physics::ContactBegin& contact : contacts_) {
        Ref<Collider> a(ColliderFor(contact.a));
        Ref<Collider> b(ColliderFor(contact.b));
        if (!a || !b) continue;
        Collision aSees, bSees;
        for (int i = 0; i < contact.pointCount; ++i) {
            const physics::ContactPoint& p = contact.points[static_cast<size_t>(i)];
            aSees.contacts.push_back({p.position, p.normal});
            // The world's normal points from b towards a, so b's view has it reversed: if a rests
            // on b, a sees (0, 1, 0) and b sees (0, -1, 0).
            bSees.contacts.push_back({p.position, -p.normal});
        }
        aSees.collider = b.Get();
        aSees.gameObject = &TouchedObject(*b);
        aSees.rigidbody = b->attachedRigidbody();
        bSees.collider = a.Get();
        bSees.gameObject = &TouchedObject(*a);
        bSees.rigidbody = a->attachedRigidbody();
        Notify(*a, kHookCollisionEnter, [&](Behaviour& h) { h.OnCollisionEnter(aSees); });
        // A handler on a's side may have destroyed either collider; then b's side hears nothing.
        if (a && b) Notify(*b, kHookCollisionEnter, [&](Behaviour& h) { h.OnCollisionEnter(bSees); });
    }
}

void PhysicsSystem::DeliverTriggers() {
    triggers_.assign(world_->Triggers().begin(), world_->Triggers().end());
    for (const physics::TriggerEvent& e : triggers_) {
        if (e.phase == physics::TriggerEvent::Exit) {
            // From here on inside_ holds the overlaps that are still open: an enter adds the pair,
            // an exit removes it, and a stay needs it present.
            if (!inside_.Erase(e.trigger, e.other)) continue;  // already told when the collider left
        } else if (e.phase == physics::TriggerEvent::Enter) {
            inside_.Insert(e.trigger, e.other);
        } else if (!inside_.Contains(e.trigger, e.other)) {
            // A handler earlier in this loop may have disabled one of the two, and LeaveTriggers
            // has told the exit already.
            continue;
        }
        Collider* triggerNow = ColliderFor(e.trigger);
        Collider* otherNow = ColliderFor(e.other);
        if (!triggerNow || !otherNow) continue;
        const std::uint32_t hook = HookOf(e.phase);
        // A stay comes every step for every overlap; most have nobody listening.
        if (hook == kHookTriggerStay && !Hearers(*triggerNow).Listen(hook) && !Hearers(*otherNow).Listen(hook))
            continue;
        Ref<Collider> trigger(triggerNow);
        Ref<Collider> other(otherNow);
        auto call = [&](Behaviour& h, Collider& with) {
            if (e.phase == physics::TriggerEvent::Enter) h.OnTriggerEnter(with);
            else if (e.phase == physics::TriggerEvent::Stay) h.OnTriggerStay(with);
            else h.OnTriggerExit(with);
        };
        // The trigger's side hears first, then the other's, each handed the opposite collider.
        Notify(*trigger, hook, [&](Behaviour& h) { call(h, *other); });
        if (trigger && other) Notify(*other, hook, [&](Behaviour& h) { call(h, *trigger); });
    }
}

}  // namespace sb
