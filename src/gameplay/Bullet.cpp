/*
 * Flies a projectile at a target that may move. Update aims afresh each frame and, once the target
 * is within reach, calls HitTarget, which spawns the effect, deals the harm and removes the
 * projectile.
 */
#include "gameplay/Bullet.h"

#include "gameplay/CreatureWound.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "towerdefense/EnemyDamage.h"

namespace sb {

SB_REGISTER(Bullet)

void Bullet::Bind(TypeBuilder<Bullet>& t) {
    t.SB_FIELD(target)
        .SB_FIELD(speed)
        .SB_FIELD(impactEffect)
        .SB_FIELD(damage)
        .SB_FIELD(explosionRadius)
        .SB_OP(Seek);
}

void Bullet::Seek(GameObject* _target) { target = _target; }

void Bullet::Update() {
    if (!target) {
        Destroy(&gameObject());
        return;
    }
    const glm::vec3 aim = target->transform().Position();
    const glm::vec3 toTarget = aim - transform().Position();
    const float step = speed * Time::deltaTime();
    // At speed 70 a frame of 0.02 s covers 1.4 units, so anything that close is hit now instead of
    // being overshot. The test also keeps a zero distance away from the normalize below.
    if (glm::length(toTarget) <= step) {
        HitTarget();
        return;
    }
    transform().Translate(glm::normalize(toTarget) * step, Space::World);
    transform().LookAt(aim);
}

void Bullet::HitTarget() {
    if (impactEffect.IsSet())
        if (GameObject* effect = Instantiate(impactEffect.name, transform().Position(), transform().Rotation()))
            Destroy(effect, kImpactEffectSeconds);
    // The wound goes to the creature that was struck, while the hit animation plays on the current
    // PlayerManager instance.
    if (PlayerManager* creature = target ? target->GetComponent<PlayerManager>() : nullptr) {
        PlayerManager* gorilla = PlayerManager::Instance();
        if (gorilla && gorilla->animator) gorilla->animator->SetTrigger("isHit");
        WoundCreature(*creature, kTurretShotHarm);
    }
    EnemyDamage::Impact(target.Get(), transform().Position(), explosionRadius, static_cast<float>(damage));
    Destroy(&gameObject());
}

}  // namespace sb
