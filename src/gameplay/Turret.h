// A gun turret: every half second it picks the nearest object bearing its
// enemy tag within range, swings its swivel towards it and fires homing
// projectiles at a steady rate.  In a level with the gorilla it holds fire
// while the gorilla has no power left; city turrets aim at it (enemy tag
// "Player"), the tower-defence ones at the module's enemies.  A laser turret
// fires no projectiles: while it has a target its beam burns and slows it
// every frame, and the beam, the glow where it lands and that glow's light
// are objects it shows, places and hides.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/Prefab.h"
#include "towerdefense/EnemyTurret.h"

namespace sb {

class Turret : public Behaviour {
    SB_TYPE(Turret, Behaviour)
public:
    Ref<GameObject> target;
    Ref<EnemyTurret> targetEnemy;  // the target's enemy health, when it has one
    float range = 15;
    Prefab bulletTemplate;       // the projectile, carrying a Bullet
    float fireRate = 1;          // shots per second
    float fireCountdown = 0;     // seconds until the next shot
    bool useLaser = false;       // a beam instead of projectiles
    int damageOverTime = 30;     // beam damage per second
    float slowAmount = 0.5f;     // the fraction of its speed a beamed enemy loses
    Ref<GameObject> lineRenderer;  // the beam, stretched from the muzzle to the target
    Ref<GameObject> impactEffect;  // the glow where the beam lands
    Ref<GameObject> impactLight;   // the light of that glow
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
    void Laser();

    static void Bind(TypeBuilder<Turret>& t);

private:
    float SecondsBetweenShots() const;
    const Transform& Muzzle();
    bool BeamShowing() const;
    void ShowBeam(bool on);
    void PlaceBeam(const glm::vec3& from, const glm::vec3& to);
    void PlaceImpact(const glm::vec3& from, const glm::vec3& to);

    std::vector<GameObject*> candidates_;  // kept between retargets to spare allocations
};

}  // namespace sb
