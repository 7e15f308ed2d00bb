// A simulated body.  Colliders on its object and below it form its shape;
// its pose is written back to the transform after every physics step, and a
// kinematic body follows its transform instead.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/engine/Binding.h"

namespace sb {

enum class ForceMode { Force, Impulse, VelocityChange };
enum class RigidbodyConstraints { None, FreezeRotation, FreezeAll };

class Rigidbody : public Behaviour {
    SB_TYPE(Rigidbody, Behaviour)
public:
    float mass = 1;
    bool isKinematic = false;
    bool useGravity = true;

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& v);
    void SetKinematic(bool kinematic);
    void SetUseGravity(bool gravity);
    void SetMass(float m);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints c);
    // Off, the body and its colliders are out of the physics world: nothing touches them, no
    // trigger sees them (the triggers they were in hear them leave in the next step), queries
    // miss them and moving the object costs physics nothing.  On again, they come back where
    // the object is then.  For what cannot touch anything for a while, such as distant traffic.
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool on);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode = ForceMode::Force);
    // An impulse away from the centre that falls linearly from full strength
    // at the centre to nothing at the radius; the upward modifier lowers the
    // centre used for the direction, so bodies fly up.
    void AddExplosionForce(float strength, const glm::vec3& centre, float radius, float upwardsModifier = 0);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::uint32_t handle = 0;  // physics side; 0: not in the world
    std::uint64_t syncedStamp = 0;  // the transform's move stamp last mirrored into the world
    static void Bind(TypeBuilder<Rigidbody>& t);

private:
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    bool detectCollisions_ = true;
};

}  // namespace sb
