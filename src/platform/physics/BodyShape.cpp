// Builds a body's compound shape and mass properties on Bullet.
#include "platform/physics/BodyShape.h"

#include <algorithm>
#include <numeric>

#include "platform/physics/ShapeFactory.h"

namespace sb::physics {
namespace {

constexpr float kMinimumMass = 0.001f;

bool IsSolidChild(const ColliderRecord& c) { return c.enabled && !c.isTrigger; }

// Each solid child's share of the body's mass, by volume; equal shares when
// the shapes have no volume to compare.
btAlignedObjectArray<btScalar> MassShares(const BodyRecord& body) {
    btAlignedObjectArray<btScalar> shares;
    for (const ColliderRecord* c : body.colliders)
        if (IsSolidChild(*c)) shares.push_back(ShapeVolume(c->shape));
    btScalar total = 0;
    for (int i = 0; i < shares.size(); ++i) total += shares[i];
    for (int i = 0; i < shares.size(); ++i) shares[i] = total > 0 ? shares[i] / total : btScalar(1) / shares.size();
    return shares;
}

// Moves the compound's children so the principal frame is its origin, and
// returns that frame and the inertia of one unit of mass.
btTransform CentreOnMass(btCompoundShape& compound, const btAlignedObjectArray<btScalar>& shares,
                         btVector3& inertiaPerMass) {
    btTransform principal;
    compound.calculatePrincipalAxisTransform(&shares[0], principal, inertiaPerMass);
    const btTransform toPrincipal = principal.inverse();
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        compound.updateChildTransform(i, toPrincipal * compound.getChildTransform(i), false);
    compound.recalculateLocalAabb();
    return principal;
}

// A body moving more than half its thickness in a step sweeps a ball through
// the move, so a car thrown by an explosion stops at a wall instead of
// passing through it or sinking deep into the ground.
void SweepFastMoves(btRigidBody& rigid, const btCollisionShape& shape) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 halfSize = (max - min) * 0.5f;
    const btScalar thinnest = halfSize[halfSize.minAxis()];
    rigid.setCcdMotionThreshold(thinnest);
    rigid.setCcdSweptSphereRadius(thinnest * 0.9f);
}

}  // namespace

void RebuildBodyShape(BodyRecord& body, btCollisionShape& emptyShape) {
    const btTransform pose = body.PoseTransform();
    auto compound = std::make_unique<btCompoundShape>(false);
    for (const ColliderRecord* c : body.colliders)
        if (IsSolidChild(*c)) compound->addChildShape(c->localInBody * c->centreOffset, c->bulletShape.get());

    btVector3 inertiaPerMass(0.1f, 0.1f, 0.1f);  // a solid ball half a metre across
    body.massFrame = btTransform::getIdentity();
    const bool solid = compound->getNumChildShapes() > 0;
    if (solid) body.massFrame = CentreOnMass(*compound, MassShares(body), inertiaPerMass);
    body.rigid->setCollisionShape(solid ? compound.get() : &emptyShape);
    if (solid) SweepFastMoves(*body.rigid, *compound);
    body.compound = std::move(compound);
    body.inertiaPerMass = inertiaPerMass;

    const btTransform massPose = pose * body.massFrame;
    body.rigid->setWorldTransform(massPose);
    body.rigid->setInterpolationWorldTransform(massPose);
    ApplyBodyMode(body);
}

void ApplyBodyMode(BodyRecord& body) {
    btRigidBody& rigid = *body.rigid;
    if (body.kinematic) {
        rigid.setMassProps(0, btVector3(0, 0, 0));
        rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        const float mass = std::max(body.mass, kMinimumMass);
        rigid.setMassProps(mass, body.inertiaPerMass * mass);
        rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    rigid.updateInertiaTensor();
    rigid.setGravity(body.useGravity ? kGravity : btVector3(0, 0, 0));

    const bool frozen = body.constraints == Constraints::FreezeAll;
    const bool noTurning = body.constraints != Constraints::None;
    rigid.setLinearFactor(frozen ? btVector3(0, 0, 0) : btVector3(1, 1, 1));
    rigid.setAngularFactor(noTurning ? btVector3(0, 0, 0) : btVector3(1, 1, 1));
    if (frozen) rigid.setLinearVelocity(btVector3(0, 0, 0));
    if (noTurning) rigid.setAngularVelocity(btVector3(0, 0, 0));
}

int BodyFilterGroup(const BodyRecord& body) {
    return std::accumulate(body.colliders.begin(), body.colliders.end(), 0, [](int group, const ColliderRecord* c) {
        return IsSolidChild(*c) ? group | c->FilterGroup() : group;
    });
}

}  // namespace sb::physics
