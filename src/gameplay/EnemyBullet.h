// A soldier's projectile.  It strikes at once by ray: from where it is, along
// its flight (its body's velocity, or its forward axis), whatever lies within
// 1000 units.  Objects with hit points take the damage; the gorilla loses 0.3
// power and the blood screen shows it; anything else only gets a hit effect.
#pragma once

#include "platform/engine/Binding.h"
#include "platform/engine/Prefab.h"
#include "platform/physics/Rigidbody.h"

namespace sb {

struct RaycastHit;

class EnemyBullet : public Behaviour {
    SB_TYPE(EnemyBullet, Behaviour)
public:
    Ref<Rigidbody> rigidBody;  // its own body, if it has one
    glm::vec3 positionTmp{0};  // where it started
    Prefab GroundHitFX;        // a hit on anything but the gorilla
    Prefab BodyHitFX;          // a hit on the gorilla

    static constexpr float kReach = 1000;
    static constexpr int kDamage = 10;
    static constexpr float kHitEffectSeconds = 1;

    void Start() override;
    void Update() override;
    void shootRay();

    static void Bind(TypeBuilder<EnemyBullet>& t);

private:
    glm::vec3 Velocity() const;
    glm::vec3 FlightDirection() const;
    void Damage(const RaycastHit& hit) const;
    void ShowHit(const Prefab& effect, const RaycastHit& hit) const;
    void Wound(const RaycastHit& hit) const;

    bool spent_ = false;  // it has struck and only waits to be removed
};

}  // namespace sb
