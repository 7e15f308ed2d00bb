// The physics world: keeps colliders and bodies in step with Bullet's world
// and turns each step's manifolds into contact and trigger events.
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <string>

#include "platform/physics/BodyShape.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/ExplosionImpulse.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/ShapeFactory.h"
#include "platform/physics/TriggerTracker.h"
#include "platform/physics/RayQuery.h"
#include "platform/physics/SphereOverlap.h"
#include "platform/services/DebugLog.h"

namespace sb::physics {
namespace {

// Slower than this for two seconds, a body goes to sleep.  Bullet's own
// thresholds would stop a slowly rolling barrel dead.
constexpr float kSleepSpeed = 0.2f;
constexpr float kSleepTurnRate = 0.3f;
constexpr float kAngularDamping = 0.05f;
// Bodies this close to a static collider that moves or goes wake up.
constexpr float kWakeMargin = 0.05f;
constexpr int kStaticTreeRebuildMinimum = 256;
// A kinematic body or riding trigger is given bounds that reach this many of its last moves
// ahead (at most kMaxLookAhead metres), so a car driving its route is re-filed in the
// broadphase every few metres instead of every step.
constexpr float kLookAheadMoves = 10;
constexpr float kMaxLookAhead = 2;

void Complain(const char* call, const char* what, std::uint32_t id) {
    Debug::Log(std::string("physics: ") + call + " with unknown " + what + " " + std::to_string(id));
}

// Only what can move needs testing against other things.  Two static colliders never pair, so
// a city's worth of buildings and the ground they stand on keep no pairs at all.  A kinematic
// body pairs with solid static colliders only when something listens to its contacts (the
// gorilla's hit box against buildings); static triggers and the triggers riding a body pair
// with whatever moves, for their enter and exit events.  (Bullet's filter groups carry each
// object's layers for the queries, so this rule is a filter on the pair cache rather than
// group masks.)
enum class Role { Static, StaticTrigger, QuietKinematic, Moving };

Role RoleOf(const btBroadphaseProxy& proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
    const int flags = object->getCollisionFlags();
    if (!(flags & btCollisionObject::CF_STATIC_OBJECT)) return Role::Moving;
    if (!(flags & btCollisionObject::CF_KINEMATIC_OBJECT))
        return object->hasContactResponse() ? Role::Static : Role::StaticTrigger;
    const btRigidBody* rigid = btRigidBody::upcast(object);
    const auto* body = rigid ? static_cast<const BodyRecord*>(rigid->getUserPointer()) : nullptr;
    return body && !body->staticContacts ? Role::QuietKinematic : Role::Moving;
}

bool Pairs(Role a, Role b) {
    const bool aStill = a == Role::Static || a == Role::StaticTrigger;
    const bool bStill = b == Role::Static || b == Role::StaticTrigger;
    if (aStill && bStill) return false;
    if (a == Role::QuietKinematic) return b != Role::Static;
    if (b == Role::QuietKinematic) return a != Role::Static;
    return true;
}

// The body an object in Bullet's world belongs to: itself, or the body a riding trigger rides.
const BodyRecord* OwnerOf(const btBroadphaseProxy& proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
    if (const btRigidBody* rigid = btRigidBody::upcast(object)) return static_cast<const BodyRecord*>(rigid->getUserPointer());
    const auto* collider = static_cast<const ColliderRecord*>(object->getCollisionShape()->getUserPointer());
    return collider ? collider->body : nullptr;
}

// A body's own colliders never meet each other: a car's front trigger does not see its hull.
struct PairsThatCanMove : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!Pairs(RoleOf(*a), RoleOf(*b))) return false;
        const BodyRecord* owner = OwnerOf(*a);
        return !owner || owner != OwnerOf(*b);
    }
};

// Bounds are refreshed where things move: a kinematic body and the triggers riding a body when
// they are placed, a simulated body after the step that moved it.  Bullet's own pass would redo
// every kinematic body and riding trigger each step as well.
// Kinematic bodies are kept in a list of their own (each knowing its place in it), so saving
// their poses for the step's velocities does not walk the riding triggers as well.
class BoundsWhereMoved : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
            if (m_nonStaticRigidBodies[i]->isActive()) updateSingleAabb(m_nonStaticRigidBodies[i]);
    }
    void addRigidBody(btRigidBody* body, int group, int mask) override {
        btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
        if (!body->isKinematicObject()) return;
        body->setUserIndex3(static_cast<int>(kinematic_.size()));
        kinematic_.push_back(body);
    }
    void removeRigidBody(btRigidBody* body) override {
        const auto place = static_cast<size_t>(body->getUserIndex3());
        if (place < kinematic_.size() && kinematic_[place] == body) {
            kinematic_[place] = kinematic_.back();
            kinematic_[place]->setUserIndex3(static_cast<int>(place));
            kinematic_.pop_back();
            body->setUserIndex3(-1);
        }
        btDiscreteDynamicsWorld::removeRigidBody(body);
    }
    void saveKinematicState(btScalar timeStep) override {
        for (btRigidBody* body : kinematic_)
            if (body->getActivationState() != ISLAND_SLEEPING) body->saveKinematicState(timeStep);
    }

private:
    std::vector<btRigidBody*> kinematic_;
};

// The bounds of one collider of an object, as they are now: a body's solid colliders are
// children of its compound.
void ColliderBounds(const btCollisionObject& object, int childIndex, btVector3& min, btVector3& max) {
    const btCollisionShape* shape = object.getCollisionShape();
    btTransform pose = object.getWorldTransform();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        pose = pose * compound->getChildTransform(childIndex);
        shape = compound->getChildShape(childIndex);
    }
    shape->getAabb(pose, min, max);
}

// Bullet keeps a pair's last contact points while the pair's broadphase bounds overlap, and
// those reach ahead of what moves; the two colliders still touch only while their own bounds,
// with Bullet's contact margin, overlap.
bool StillNear(const btPersistentManifold& manifold, int index0, int index1) {
    btVector3 min0, max0, min1, max1;
    ColliderBounds(*manifold.getBody0(), index0, min0, max0);
    ColliderBounds(*manifold.getBody1(), index1, min1, max1);
    const btScalar reach = manifold.getContactBreakingThreshold();
    for (int axis = 0; axis < 3; ++axis)
        if (min0[axis] > max1[axis] + reach || min1[axis] > max0[axis] + reach) return false;
    return true;
}

bool Contains(const btBroadphaseProxy& proxy, const btVector3& min, const btVector3& max) {
    for (int axis = 0; axis < 3; ++axis)
        if (min[axis] < proxy.m_aabbMin[axis] || max[axis] > proxy.m_aabbMax[axis]) return false;
    return true;
}

// Filed with the resting things (static colliders, sleepers, whatever has not moved for a
// couple of steps) rather than with what moves.
bool IsResting(const btBroadphaseProxy& proxy) {
    return static_cast<const btDbvtProxy&>(proxy).stage == btDbvtBroadphase::STAGECOUNT;
}

struct WakeEach : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
        return true;
    }
};

}  // namespace

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairsThatCanMove pairFilter;
    BoundsWhereMoved world{&dispatcher, &broadphase, &solver, &configuration};
    btEmptyShape emptyShape;  // the shape of a body without solid colliders
    ContactTracker contacts;
    TriggerTracker triggers;
    RayQuery rays;

    Bullet() {
        // A box landing on the ground touches at all four corners at once,
        // instead of one corner a step, which would set it spinning.
        configuration.setPlaneConvexMultipointIterations();
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
        // The resting tree is rebuilt whole when it has grown (RebuildStaticTreeWhenGrown);
        // tuning a share of its leaves every step would cost in proportion to the city.
        broadphase.m_fupdates = 0;
        world.setGravity(kGravity);
        // Static colliders only move when game code moves them, and that
        // updates their bounds there and then.
        world.setForceUpdateAllAabbs(false);
    }
};

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()) {}

// Bullet's world must let go of every object before the records that own them go.
PhysicsWorld::~PhysicsWorld() {
    for (auto& [id, body] : bodies_)
        if (body->inWorld) bullet_->world.removeRigidBody(body->rigid.get());
    for (auto& [id, collider] : colliders_)
        if (collider->inWorld) ReleaseColliderObject(*collider);
}

ColliderRecord* PhysicsWorld::FindCollider(ColliderId id, const char* call) const {
    if (auto it = colliders_.find(id); it != colliders_.end()) return it->second.get();
    Complain(call, "collider", id);
    return nullptr;
}

BodyRecord* PhysicsWorld::FindBody(BodyId id, const char* call) const {
    if (auto it = bodies_.find(id); it != bodies_.end()) return it->second.get();
    Complain(call, "body", id);
    return nullptr;
}

// --- colliders -------------------------------------------------------------

ColliderId PhysicsWorld::CreateCollider(const Shape& shape, bool isTrigger, int layer, const Pose& worldPose,
                                        BodyId bodyId, const Pose& localPoseInBody, std::uint64_t user) {
    auto record = std::make_unique<ColliderRecord>();
    ColliderRecord& collider = *record;
    collider.id = nextCollider_++;
    collider.user = user;
    collider.shape = shape;
    collider.isTrigger = isTrigger;
    collider.layer = layer >= 0 && layer < 32 ? layer : 0;
    if (collider.layer != layer) Debug::Log("physics: layer " + std::to_string(layer) + " taken as 0");
    collider.bulletShape = MakeBulletShape(shape);
    collider.bulletShape->setUserPointer(&collider);
    collider.centreOffset = CentreOffset(shape);
    colliders_.emplace(collider.id, std::move(record));

    BodyRecord* body = bodyId == NoBody ? nullptr : FindBody(bodyId, "CreateCollider");
    if (body && shape.kind == Shape::Ground) {
        Debug::Log("physics: a ground collider is always static");
        body = nullptr;
    }
    if (body) {
        collider.localInBody = ToBullet(localPoseInBody);
        AttachToBody(collider, *body);
    } else {
        PlaceStatic(collider, ToBullet(worldPose));
    }
    return collider.id;
}

void PhysicsWorld::PlaceStatic(ColliderRecord& collider, const btTransform& ownerPose) {
    if (!collider.object) collider.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *collider.object;
    object.setCollisionShape(collider.bulletShape.get());
    object.setWorldTransform(ownerPose * collider.centreOffset);
    object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             (collider.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    // Asleep like every static thing, so two statics never test each other.
    object.forceActivationState(ISLAND_SLEEPING);
    SyncColliderMembership(collider);
}

// A solid collider becomes part of the body's compound; a trigger gets an
// object of its own that rides along with the body.
void PhysicsWorld::AttachToBody(ColliderRecord& collider, BodyRecord& body) {
    collider.body = &body;
    body.colliders.push_back(&collider);
    if (!collider.isTrigger) {
        RebuildBody(body);
        return;
    }
    collider.object = std::make_unique<btCollisionObject>();
    collider.object->setCollisionShape(collider.bulletShape.get());
    collider.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                       btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Always awake, so it notices sleeping bodies and static colliders it sweeps over.
    collider.object->forceActivationState(DISABLE_DEACTIVATION);
    if (std::find(bodiesWithTriggers_.begin(), bodiesWithTriggers_.end(), &body) == bodiesWithTriggers_.end())
        bodiesWithTriggers_.push_back(&body);
    MoveRidingTriggers(body);
    SyncColliderMembership(collider);
}

void PhysicsWorld::DetachFromBody(ColliderRecord& collider) {
    BodyRecord& body = *collider.body;
    body.colliders.erase(std::find(body.colliders.begin(), body.colliders.end(), &collider));
    if (collider.inWorld) RemoveColliderObject(collider);
    if (!collider.isTrigger) RebuildBody(body);
    if (!body.HasTriggers()) std::erase(bodiesWithTriggers_, &body);
    collider.body = nullptr;
}

bool PhysicsWorld::BelongsInWorld(const ColliderRecord& collider) const {
    return collider.enabled && (!collider.body || collider.body->enabled);
}

// Only colliders with an object of their own; solid body colliders come and
// go with the compound.
void PhysicsWorld::SyncColliderMembership(ColliderRecord& collider) {
    if (!collider.object) return;
    const bool wanted = BelongsInWorld(collider);
    if (wanted && !collider.inWorld) AddColliderObject(collider);
    if (!wanted && collider.inWorld) RemoveColliderObject(collider);
}

// A static collider lives in the broadphase only, not in the world's list of objects: Bullet
// walks that list several times a step (kinematic state, islands, activation), and a city's
// buildings would make every step cost in proportion to the city.  Queries and pairs with
// moving things go through the broadphase, so they still see it.
void PhysicsWorld::AddColliderObject(ColliderRecord& collider) {
    btCollisionObject& object = *collider.object;
    if (collider.body) {
        bullet_->world.addCollisionObject(&object, collider.FilterGroup(), -1);
    } else {
        btVector3 min, max;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
        object.setBroadphaseHandle(bullet_->broadphase.createProxy(
            min, max, object.getCollisionShape()->getShapeType(), &object, collider.FilterGroup(), -1,
            &bullet_->dispatcher));
    }
    collider.inWorld = true;
    if (!collider.body) WakeBodiesAround(object);
}

void PhysicsWorld::RemoveColliderObject(ColliderRecord& collider) {
    if (!collider.body) WakeBodiesAround(*collider.object);
    ReleaseColliderObject(collider);
}

void PhysicsWorld::ReleaseColliderObject(ColliderRecord& collider) {
    btCollisionObject& object = *collider.object;
    if (collider.body) {
        bullet_->world.removeCollisionObject(&object);
    } else if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
        bullet_->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &bullet_->dispatcher);
        bullet_->broadphase.destroyProxy(proxy, &bullet_->dispatcher);
        object.setBroadphaseHandle(nullptr);
    }
    collider.inWorld = false;
}

void PhysicsWorld::SetColliderPose(ColliderId id, const Pose& worldPose) {
    ColliderRecord* collider = FindCollider(id, "SetColliderPose");
    if (!collider) return;
    if (collider->body) {
        Debug::Log("physics: SetColliderPose on collider " + std::to_string(id) + ", which moves with its body");
        return;
    }
    btCollisionObject& object = *collider->object;
    if (collider->inWorld) WakeBodiesAround(object);
    object.setWorldTransform(ToBullet(worldPose) * collider->centreOffset);
    if (!collider->inWorld) return;
    bullet_->world.updateSingleAabb(&object);
    WakeBodiesAround(object);
}

void PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
    ColliderRecord* collider = FindCollider(id, "SetColliderEnabled");
    if (!collider || collider->enabled == enabled) return;
    collider->enabled = enabled;
    if (collider->body && !collider->isTrigger) RebuildBody(*collider->body);
    else SyncColliderMembership(*collider);
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
    ColliderRecord* collider = FindCollider(id, "DestroyCollider");
    if (!collider) return;
    if (collider->body) DetachFromBody(*collider);
    else if (collider->inWorld) RemoveColliderObject(*collider);
    colliders_.erase(id);
}

std::uint64_t PhysicsWorld::ColliderUser(ColliderId id) const {
    const ColliderRecord* collider = FindCollider(id, "ColliderUser");
    return collider ? collider->user : 0;
}

BodyId PhysicsWorld::ColliderBody(ColliderId id) const {
    const ColliderRecord* collider = FindCollider(id, "ColliderBody");
    return collider ? collider->BodyHandle() : NoBody;
}

void PhysicsWorld::WakeBodiesAround(const btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    const btVector3 margin(kWakeMargin, kWakeMargin, kWakeMargin);
    WakeEach wake;
    bullet_->broadphase.aabbTest(proxy->m_aabbMin - margin, proxy->m_aabbMax + margin, wake);
}

// --- bodies ------------------------------------------------------------------

BodyId PhysicsWorld::CreateBody(float mass, bool kinematic, bool useGravity, const Pose& pose, std::uint64_t user) {
    auto record = std::make_unique<BodyRecord>();
    BodyRecord& body = *record;
    body.id = nextBody_++;
    body.user = user;
    body.mass = mass;
    body.kinematic = kinematic;
    body.useGravity = useGravity;

    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &bullet_->emptyShape);
    info.m_startWorldTransform = ToBullet(pose);
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepTurnRate;
    info.m_angularDamping = kAngularDamping;
    body.rigid = std::make_unique<btRigidBody>(info);
    body.rigid->setUserPointer(&body);
    // Each body keeps its own gravity, so turning it off and on survives
    // leaving and rejoining the world.
    body.rigid->setFlags(body.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    bodies_.emplace(body.id, std::move(record));
    RebuildBody(body);
    return body.id;
}

void PhysicsWorld::AddBodyToWorld(BodyRecord& body) {
    bullet_->world.addRigidBody(body.rigid.get(), BodyFilterGroup(body), -1);
    body.inWorld = true;
    body.rigid->forceActivationState(body.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body.rigid->activate(true);
}

void PhysicsWorld::RemoveBodyFromWorld(BodyRecord& body) {
    WakeBodiesAround(*body.rigid);
    bullet_->world.removeRigidBody(body.rigid.get());
    body.inWorld = false;
}

void PhysicsWorld::RebuildBody(BodyRecord& body) {
    if (body.inWorld) RemoveBodyFromWorld(body);
    RebuildBodyShape(body, bullet_->emptyShape);
    SyncBodyMembership(body);
}

// Bullet sorts bodies into static and moving ones as they join the world, so a
// change of mode goes through leaving and rejoining.
void PhysicsWorld::ChangeBodyMode(BodyRecord& body) {
    if (body.inWorld) RemoveBodyFromWorld(body);
    ApplyBodyMode(body);
    SyncBodyMembership(body);
}

void PhysicsWorld::SyncBodyMembership(BodyRecord& body) {
    if (body.enabled && !body.inWorld) AddBodyToWorld(body);
    if (!body.enabled && body.inWorld) RemoveBodyFromWorld(body);
    for (ColliderRecord* collider : body.colliders) SyncColliderMembership(*collider);
}

void PhysicsWorld::MoveRidingTriggers(BodyRecord& body) {
    const btTransform pose = body.PoseTransform();
    for (ColliderRecord* collider : body.colliders) {
        if (!collider->isTrigger) continue;
        btCollisionObject& object = *collider->object;
        const btVector3 from = object.getWorldTransform().getOrigin();
        object.setWorldTransform(pose * collider->localInBody * collider->centreOffset);
        if (collider->inWorld) RefreshBoundsAhead(object, object.getWorldTransform().getOrigin() - from);
    }
}

// Bounds are only refiled when the object has left the ones it was last given; then they
// stretch ahead along its last move.  What they find beyond the object itself is settled by
// the exact tests of the narrow phase and the queries, so only the cost changes.
void PhysicsWorld::RefreshBoundsAhead(btCollisionObject& object, const btVector3& moved) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    min -= threshold;
    max += threshold;
    if (Contains(*proxy, min, max)) {
        // What moves every step is told again where it is, so the broadphase keeps it among
        // what moves rather than filing it with the resting things for a step or two and
        // taking it out again.  What moves only every few steps has been filed with the
        // resting things meanwhile and stays there until it leaves its bounds:
        // what it could newly touch is found when it, or the other thing, is re-filed.
        if (IsResting(*proxy)) return;
        const btVector3 keptMin = proxy->m_aabbMin, keptMax = proxy->m_aabbMax;
        bullet_->broadphase.setAabb(proxy, keptMin, keptMax, &bullet_->dispatcher);
        return;
    }
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar ahead = std::clamp(moved[axis] * kLookAheadMoves, -kMaxLookAhead, kMaxLookAhead);
        if (ahead > 0) max[axis] += ahead;
        else min[axis] += ahead;
    }
    bullet_->broadphase.setAabb(proxy, min, max, &bullet_->dispatcher);
}

void PhysicsWorld::SetPose(BodyId id, const Pose& pose) {
    BodyRecord* body = FindBody(id, "SetPose");
    if (!body) return;
    const btTransform massPose = ToBullet(pose) * body->massFrame;
    const btVector3 from = body->rigid->getWorldTransform().getOrigin();
    body->rigid->setWorldTransform(massPose);
    // A kinematic body keeps where it was, so the step sees it move and pushes what is in the way.
    if (!body->kinematic) body->rigid->setInterpolationWorldTransform(massPose);
    body->rigid->activate(true);
    MoveRidingTriggers(*body);
    if (!body->inWorld) return;
    if (body->kinematic) RefreshBoundsAhead(*body->rigid, massPose.getOrigin() - from);
    else bullet_->world.updateSingleAabb(body->rigid.get());
}

Pose PhysicsWorld::GetPose(BodyId id) const {
    const BodyRecord* body = FindBody(id, "GetPose");
    if (!body) return {};
    Pose pose = ToPose(body->PoseTransform());
    pose.rotation = glm::normalize(pose.rotation);
    return pose;
}

glm::vec3 PhysicsWorld::GetVelocity(BodyId id) const {
    const BodyRecord* body = FindBody(id, "GetVelocity");
    return body ? ToGlm(body->rigid->getLinearVelocity()) : glm::vec3(0);
}

// Frozen axes stay frozen whatever velocity game code asks for.
void PhysicsWorld::SetVelocity(BodyId id, const glm::vec3& velocity) {
    BodyRecord* body = FindBody(id, "SetVelocity");
    if (!body) return;
    body->rigid->setLinearVelocity(ToBullet(velocity) * body->rigid->getLinearFactor());
    body->rigid->activate(true);
}

glm::vec3 PhysicsWorld::GetAngularVelocity(BodyId id) const {
    const BodyRecord* body = FindBody(id, "GetAngularVelocity");
    return body ? ToGlm(body->rigid->getAngularVelocity()) : glm::vec3(0);
}

void PhysicsWorld::SetAngularVelocity(BodyId id, const glm::vec3& angularVelocity) {
    BodyRecord* body = FindBody(id, "SetAngularVelocity");
    if (!body) return;
    body->rigid->setAngularVelocity(ToBullet(angularVelocity) * body->rigid->getAngularFactor());
    body->rigid->activate(true);
}

void PhysicsWorld::AddForce(BodyId id, const glm::vec3& force, ForceMode mode) {
    BodyRecord* body = FindBody(id, "AddForce");
    if (!body) return;
    if (mode == ForceMode::Force) body->rigid->applyCentralForce(ToBullet(force));
    else body->rigid->applyCentralImpulse(ToBullet(force));
    body->rigid->activate(true);
}

void PhysicsWorld::AddForceAtPosition(BodyId id, const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
    BodyRecord* body = FindBody(id, "AddForceAtPosition");
    if (!body) return;
    const btVector3 arm = ToBullet(position) - body->rigid->getCenterOfMassPosition();
    if (mode == ForceMode::Force) body->rigid->applyForce(ToBullet(force), arm);
    else body->rigid->applyImpulse(ToBullet(force), arm);
    body->rigid->activate(true);
}

void PhysicsWorld::AddExplosionForce(BodyId id, float strength, const glm::vec3& centre, float radius,
                                     float upwardsModifier) {
    BodyRecord* body = FindBody(id, "AddExplosionForce");
    if (!body) return;
    btVector3 min, max;
    body->rigid->getAabb(min, max);
    const glm::vec3 impulse = ExplosionImpulse(strength, centre, radius, upwardsModifier, {ToGlm(min), ToGlm(max)},
                                               ToGlm(body->rigid->getCenterOfMassPosition()));
    if (impulse == glm::vec3(0)) return;
    body->rigid->applyCentralImpulse(ToBullet(impulse));
    body->rigid->activate(true);
}

void PhysicsWorld::SetConstraints(BodyId id, Constraints constraints) {
    BodyRecord* body = FindBody(id, "SetConstraints");
    if (!body) return;
    body->constraints = constraints;
    ApplyBodyMode(*body);
    body->rigid->activate(true);
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
    BodyRecord* body = FindBody(id, "SetMass");
    if (!body) return;
    body->mass = mass;
    ApplyBodyMode(*body);
    body->rigid->activate(true);
}

void PhysicsWorld::SetKinematic(BodyId id, bool kinematic) {
    BodyRecord* body = FindBody(id, "SetKinematic");
    if (!body || body->kinematic == kinematic) return;
    body->kinematic = kinematic;
    ChangeBodyMode(*body);
}

void PhysicsWorld::SetUseGravity(BodyId id, bool useGravity) {
    BodyRecord* body = FindBody(id, "SetUseGravity");
    if (!body) return;
    body->useGravity = useGravity;
    ApplyBodyMode(*body);
    body->rigid->activate(true);
}

void PhysicsWorld::SetBodyEnabled(BodyId id, bool enabled) {
    BodyRecord* body = FindBody(id, "SetBodyEnabled");
    if (!body || body->enabled == enabled) return;
    body->enabled = enabled;
    SyncBodyMembership(*body);
}

void PhysicsWorld::SetStaticContacts(BodyId id, bool wanted) {
    BodyRecord* body = FindBody(id, "SetStaticContacts");
    if (!body || body->staticContacts == wanted) return;
    body->staticContacts = wanted;
    ChangeBodyMode(*body);  // its pairs are made again under the new rule
}

void PhysicsWorld::DestroyBody(BodyId id) {
    BodyRecord* body = FindBody(id, "DestroyBody");
    if (!body) return;
    const btTransform pose = body->PoseTransform();
    if (body->inWorld) RemoveBodyFromWorld(*body);
    for (ColliderRecord* collider : body->colliders) {
        if (collider->inWorld) RemoveColliderObject(*collider);
        collider->body = nullptr;
        PlaceStatic(*collider, pose * collider->localInBody);
    }
    std::erase(bodiesWithTriggers_, body);
    bodies_.erase(id);
}

std::uint64_t PhysicsWorld::BodyUser(BodyId id) const {
    const BodyRecord* body = FindBody(id, "BodyUser");
    return body ? body->user : 0;
}

// --- stepping and events -------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    if (!(dt > 0)) return;
    bullet_->world.stepSimulation(dt, 0, dt);
    // Bullet refreshes bounds at the start of a step; queries between steps
    // must see where things are now.
    bullet_->world.updateAabbs();
    for (BodyRecord* body : bodiesWithTriggers_)
        if (body->inWorld && !body->kinematic && body->rigid->isActive()) MoveRidingTriggers(*body);
    CollectAwakeBodies();
    RebuildStaticTreeWhenGrown();
    CollectEvents();
}

// Bullet keeps its simulated bodies in one array; the ones awake in this step (including those
// that fell asleep at its end, after their last move) are the only ones whose pose changed.
void PhysicsWorld::CollectAwakeBodies() {
    awake_.clear();
    const btAlignedObjectArray<btRigidBody*>& simulated = bullet_->world.getNonStaticRigidBodies();
    for (int i = 0; i < simulated.size(); ++i) {
        auto* body = static_cast<BodyRecord*>(simulated[i]->getUserPointer());
        const bool awake = simulated[i]->isActive();
        if (awake || body->awakeLastStep) awake_.push_back(body->id);
        body->awakeLastStep = awake;
    }
}

const std::vector<BodyId>& PhysicsWorld::AwakeBodies() const { return awake_; }

// Bullet grows its tree of resting things (static colliders, sleeping
// bodies) one leaf at a time, which after a level's worth of buildings makes
// a lopsided tree that every query pays for; once it has grown by a tenth it
// is built again from the top.
void PhysicsWorld::RebuildStaticTreeWhenGrown() {
    btDbvt& resting = bullet_->broadphase.m_sets[1];
    if (resting.m_leaves < kStaticTreeRebuildMinimum || resting.m_leaves * 10 < restingLeavesAtRebuild_ * 11) return;
    resting.optimizeTopDown();
    restingLeavesAtRebuild_ = resting.m_leaves;
}

void PhysicsWorld::CollectEvents() {
    ContactTracker& contacts = bullet_->contacts;
    TriggerTracker& triggers = bullet_->triggers;
    contacts.BeginStep();
    triggers.BeginStep();
    btCollisionDispatcher& dispatcher = bullet_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        const btManifoldPoint& point = manifold.getContactPoint(0);
        const ColliderRecord* first = ColliderOf(*manifold.getBody0(), point.m_index0);
        const ColliderRecord* second = ColliderOf(*manifold.getBody1(), point.m_index1);
        if (!first || !second || (!first->body && !second->body)) continue;
        if (!StillNear(manifold, point.m_index0, point.m_index1)) continue;
        if (first->isTrigger || second->isTrigger) triggers.Observe(manifold, *first, *second);
        else contacts.Observe(manifold, *first, *second);
    }
    contacts.EndStep();
    triggers.EndStep();
}

const std::vector<ContactBegin>& PhysicsWorld::Contacts() const { return bullet_->contacts.Events(); }
const std::vector<TriggerEvent>& PhysicsWorld::Triggers() const { return bullet_->triggers.Events(); }

// --- queries -------------------------------------------------------------------

std::optional<RayHit> PhysicsWorld::RayCast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            std::uint32_t layerMask, bool hitTriggers) const {
    return bullet_->rays.Cast(bullet_->broadphase, origin, direction, maxDistance, layerMask, hitTriggers);
}

void PhysicsWorld::OverlapSphere(const glm::vec3& centre, float radius, std::uint32_t layerMask,
                                 std::vector<ColliderId>& out, bool includeTriggers) const {
    CollectTouchingSphere(bullet_->broadphase, centre, radius, layerMask, includeTriggers, out);
}

}  // namespace sb::physics
