#include "gameplay/EnemyBullet.h"

#include "common/LookRotation.h"
#include "common/Tags.h"
#include "gameplay/CreatureWound.h"
#include "gameplay/DamageManager.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsQueries.h"

namespace sb {

SB_REGISTER(EnemyBullet)

void EnemyBullet::Bind(TypeBuilder<EnemyBullet>& t) {
    t.SB_FIELD(rigidBody)
        .SB_FIELD(positionTmp)
        .SB_FIELD(GroundHitFX)
        .SB_FIELD(BodyHitFX)
        .SB_OP(shootRay);
}

void EnemyBullet::Start() {
    positionTmp = transform().Position();
    rigidBody = GetComponent<Rigidbody>();
    shootRay();
}

void EnemyBullet::Update() { shootRay(); }

glm::vec3 EnemyBullet::Velocity() const { return rigidBody ? rigidBody->velocity() : glm::vec3(0); }

// A body at rest has no flight to follow; then the projectile's nose shows the way.
glm::vec3 EnemyBullet::FlightDirection() const {
    const glm::vec3 v = Velocity();
    return glm::length(v) > 1e-6f ? glm::normalize(v) : transform().Forward();
}

// A projectile strikes once: after its hit it only waits to be removed.
void EnemyBullet::shootRay() {
    if (spent_) return;
    RaycastHit hit;
    if (!Physics::Raycast(transform().Position(), FlightDirection(), hit, kReach)) return;
    spent_ = true;
    Damage(hit);
    Destroy(&gameObject());
    if (hit.collider->CompareTag(Tags::kPlayer)) {
        ShowHit(BodyHitFX, hit);
        Wound(hit);
    } else {
        ShowHit(GroundHitFX, hit);
    }
}

void EnemyBullet::Damage(const RaycastHit& hit) const {
    if (DamageManager* victim = hit.gameObject()->GetComponent<DamageManager>())
        victim->ApplyDamage(kDamage, Velocity(), nullptr, glm::distance(positionTmp, hit.point));
}

void EnemyBullet::ShowHit(const Prefab& effect, const RaycastHit& hit) const {
    if (!effect.IsSet()) return;
    const glm::quat facing = LookRotation(hit.normal).value_or(glm::quat(1, 0, 0, 0));
    if (GameObject* shown = Instantiate(effect.name, hit.point, facing)) Destroy(shown, kHitEffectSeconds);
}

// The gorilla's shot costs it whether or not a hit effect is set.
void EnemyBullet::Wound(const RaycastHit& hit) const {
    if (PlayerManager* creature = hit.gameObject()->GetComponent<PlayerManager>())
        WoundCreature(*creature, kSoldierShotHarm);
}

}  // namespace sb
