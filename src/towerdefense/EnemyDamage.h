// What a turret's round does to the tower-defence enemies when it lands: with
// a blast radius every "Enemy" around the impact is damaged, without one only
// the struck target; anything that is not an enemy (the gorilla) takes nothing.
#pragma once

#include <glm/vec3.hpp>

namespace sb {

class GameObject;

namespace EnemyDamage {

void Damage(GameObject& struck, float amount);
void Explode(const glm::vec3& centre, float radius, float amount);
void Impact(GameObject* target, const glm::vec3& impactPoint, float explosionRadius, float amount);

}  // namespace EnemyDamage
}  // namespace sb
