// The shooter kit's soldier: it keeps an eye out for the nearest object that
// bears one of its target tags, turns to face it and fires its projectile
// from the muzzle at a steady rate, with a little spread.  The game can hold
// its fire with a rule of its own (`mayFire`).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/Prefab.h"

namespace sb {

class ShooterKitSoldier : public Behaviour {
    SB_TYPE(ShooterKitSoldier, Behaviour)
public:
    std::vector<std::string> targetTags{"Player"};
    float sightRange = 30;      // world units
    float fireRate = 1;         // shots per second
    float spreadDegrees = 2;    // each shot strays up to this much from the aim
    float aimHeight = 1.5f;     // aims this far above the target's origin
    float turnSpeed = 6;        // turning rate, interpolation factor per second
    Prefab projectile;          // spawned at the muzzle, facing along the shot
    Ref<GameObject> muzzle;     // where shots leave; the soldier itself when unset
    Ref<GameObject> target;     // what it is shooting at now
    std::function<bool()> mayFire;  // the game's rule; no rule: it always may

    static constexpr float kLookAroundSeconds = 0.5f;

    void Start() override;
    void Update() override;
    void LookForTarget();  // runs every half second

    static void Bind(TypeBuilder<ShooterKitSoldier>& t);

private:
    bool Sees(const GameObject& candidate) const;
    void TurnTowardsTarget();
    void Fire();
    glm::vec3 MuzzlePosition() const;

    float cooldown_ = 0;
    std::vector<GameObject*> candidates_;  // kept between looks to spare allocations
};

}  // namespace sb
