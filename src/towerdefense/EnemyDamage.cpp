/*
 * Turns a landed round into TakeDamage calls. Impact picks between the blast and the single hit,
 * and both end in Damage, which ignores an object without an EnemyTurret.
 */
#include "towerdefense/EnemyDamage.h"

#include <vector>

#include "common/Tags.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsQueries.h"
#include "towerdefense/EnemyTurret.h"

namespace sb::EnemyDamage {

void Damage(GameObject& struck, float amount) {
    if (EnemyTurret* enemy = struck.GetComponent<EnemyTurret>()) enemy->TakeDamage(amount);
}

void Explode(const glm::vec3& centre, float radius, float amount) {
    static std::vector<Collider*> caught;  // reused: a blast costs no allocation once warm
    Physics::OverlapSphere(centre, radius, caught);
    for (Collider* collider : caught)
        if (collider->gameObject().CompareTag(Tags::kEnemy)) Damage(collider->gameObject(), amount);
}

// A positive radius ignores target, so a blast needs only the point; with radius 0 a null target
// means no damage.
void Impact(GameObject* target, const glm::vec3& impactPoint, float explosionRadius, float amount) {
    if (explosionRadius > 0) Explode(impactPoint, explosionRadius, amount);
    else if (target) Damage(*target, amount);
}

}  // namespace sb::EnemyDamage
