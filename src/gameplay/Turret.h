// A gun turret: every half second it picks the nearest object bearing its
// enemy tag within range, swings its swivel towards it and fires homing
// projectiles at a steady rate.  In a level with the gorilla it holds fire
// while the gorilla has no power left; city turrets aim at it (enemy tag
// "Player"), the tower-defence ones at the module's enemies.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/Prefab.h"

namespace sb {

class Turret : public Behaviour {
    SB_TYPE(Turret, Behaviour)
public:
    Ref<GameObject> target;
    float range = 15;
    Prefab bulletTemplate;       // the projectile, carrying a Bullet
    float fireRate = 1;          // shots per second
    float fireCountdown = 0;     // seconds until the next shot
    std::string enemyTag = "Enemy";
    Ref<GameObject> partToRotate;
    float turnSpeed = 10;        // swivel smoothing rate, per second
    Ref<GameObject> firePoint;   // the muzzle: where and how new projectiles start

    static constexpr float kRetargetSeconds = 0.5f;

    void Start() override;
    void Update() override;

    void UpdateTarget();
    void LockOnTarget();
    void Shoot();

    static void Bind(TypeBuilder<Turret>& t);

private:
    float SecondsBetweenShots() const;

    std::vector<GameObject*> candidates_;  // kept between retargets to spare allocations
};

}  // namespace sb
