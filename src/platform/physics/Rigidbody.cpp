/*
 * Passes a body's script-side settings, velocities and forces on to the physics world, and exposes
 * some of them as named properties to the console and level data. Calls that need the simulated
 * body go through WorldOf, which flushes pending additions first and gives null while the handle
 * is 0. Settings such as mass and constraints are kept in the component as well, so they hold
 * without a simulated body. Velocities and forces live only in the world, so without a body they
 * read as zero or are dropped.
 */
#include "platform/physics/Rigidbody.h"

#include <iterator>
#include <string>

#include "platform/physics/PhysicsSystem.h"

namespace sb {

namespace {

// The constraint states by the names the console and level data use.
constexpr const char* kConstraintNames[] = {"None", "FreezeRotation", "FreezeAll"};

// The enum value is the index into the table, so the names must stay in the order of
// RigidbodyConstraints.
std::string ConstraintName(const Rigidbody& b) { return kConstraintNames[static_cast<int>(b.constraints())]; }

// Takes the name or its index: "FreezeAll" and 2 both freeze everything. An unknown name, 3 or
// another type returns false and leaves the constraints as they were.
bool SetConstraintByName(Rigidbody& b, const Value& v) {
    for (int i = 0; i < static_cast<int>(std::size(kConstraintNames)); ++i)
        if ((v.Is<std::string>() && v.AsString() == kConstraintNames[i]) || (v.Is<int>() && v.AsInt() == i)) {
            b.SetConstraints(static_cast<RigidbodyConstraints>(i));
            return true;
        }
    return false;
}

}  // namespace

void Rigidbody::Bind(TypeBuilder<Rigidbody>& t) {
    t.Property("constraints", ConstraintName, SetConstraintByName);
    // Kilograms: zero or less has no meaning to the solver, and beyond a thousand tonnes a
    // body only swallows every impulse.
    t.SB_FIELD(mass).Range(1e-3, 1e6).SB_FIELD(isKinematic).SB_FIELD(useGravity);
    t.Property(
        "detectCollisions", [](Rigidbody& b) { return b.detectCollisions(); },
        [](Rigidbody& b, const Value& v) {
            if (!v.Is<bool>()) return false;
            b.SetDetectCollisions(v.AsBool());
            return true;
        });
    t.Property(
        "velocity", [](Rigidbody& b) { return b.velocity(); },
        [](Rigidbody& b, const Value& v) {
            if (!v.Is<glm::vec3>()) return false;
            b.SetVelocity(v.AsVec3());
            return true;
        });
}

SB_REGISTER(Rigidbody)

namespace {
// A body enabled this frame enters the world on first use, so a velocity or
// force given right after AddComponent is not lost.  Null while it is not in
// the world (inactive, disabled).
physics::PhysicsWorld* WorldOf(const Rigidbody& b) {
    PhysicsSystem::Get().Flush();
    return b.handle ? &PhysicsSystem::Get().World() : nullptr;
}
// VelocityChange becomes an Impulse here, which is right only for a force that has been through
// Scaled.
physics::ForceMode ToWorld(ForceMode mode) {
    return mode == ForceMode::Force ? physics::ForceMode::Force : physics::ForceMode::Impulse;
}
// A velocity change is an impulse scaled by the mass.
glm::vec3 Scaled(const glm::vec3& force, ForceMode mode, float mass) {
    // For a mass of 2, a change of 3 along x becomes an impulse of 6, which the solver divides by
    // the mass to get 3 again.
    return mode == ForceMode::VelocityChange ? force * mass : force;
}
}  // namespace

glm::vec3 Rigidbody::velocity() const {
    auto* w = WorldOf(*this);
    return w ? w->GetVelocity(handle) : glm::vec3(0);
}
void Rigidbody::SetVelocity(const glm::vec3& v) {
    if (auto* w = WorldOf(*this)) w->SetVelocity(handle, v);
}
glm::vec3 Rigidbody::angularVelocity() const {
    auto* w = WorldOf(*this);
    return w ? w->GetAngularVelocity(handle) : glm::vec3(0);
}
void Rigidbody::SetAngularVelocity(const glm::vec3& v) {
    if (auto* w = WorldOf(*this)) w->SetAngularVelocity(handle, v);
}
void Rigidbody::SetKinematic(bool kinematic) {
    isKinematic = kinematic;
    if (auto* w = WorldOf(*this)) w->SetKinematic(handle, kinematic);
}
void Rigidbody::SetUseGravity(bool gravity) {
    useGravity = gravity;
    if (auto* w = WorldOf(*this)) w->SetUseGravity(handle, gravity);
}
void Rigidbody::SetMass(float m) {
    mass = m;
    if (auto* w = WorldOf(*this)) w->SetMass(handle, m);
}
void Rigidbody::SetConstraints(RigidbodyConstraints c) {
    constraints_ = c;
    // The cast goes by number, so both enums must give the same state the same value.
    if (auto* w = WorldOf(*this)) w->SetConstraints(handle, static_cast<physics::Constraints>(static_cast<int>(c)));
}
void Rigidbody::SetDetectCollisions(bool on) {
    // Setting the same value again returns before the flush and costs nothing.
    if (detectCollisions_ == on) return;
    detectCollisions_ = on;
    PhysicsSystem::Get().Flush();
    // The handle is read after the flush, since flushing may have just given the body one.
    if (handle) PhysicsSystem::Get().DetectCollisionsChanged(*this);
}
void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (auto* w = WorldOf(*this)) w->AddForce(handle, Scaled(force, mode, mass), ToWorld(mode));
}
void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
    if (auto* w = WorldOf(*this)) w->AddForceAtPosition(handle, Scaled(force, mode, mass), position, ToWorld(mode));
}
void Rigidbody::AddExplosionForce(float strength, const glm::vec3& centre, float radius, float upwardsModifier) {
    if (auto* w = WorldOf(*this)) w->AddExplosionForce(handle, strength, centre, radius, upwardsModifier);
}

void Rigidbody::OnEnable() { PhysicsSystem::Get().Add(*this); }
void Rigidbody::OnDisable() { PhysicsSystem::Get().Remove(*this, false); }
void Rigidbody::OnDestroy() { PhysicsSystem::Get().Remove(*this, true); }

}  // namespace sb
