// A tower-defence enemy's health, speed and bounty: turrets' rounds and beams
// damage and slow it, and when its health runs out it pays its worth, leaves
// its death effect and no longer counts as alive.
#pragma once

#include "platform/engine/Binding.h"
#include "platform/engine/Prefab.h"
#include "platform/ui/Image.h"

namespace sb {

class EnemyTurret : public Behaviour {
    SB_TYPE(EnemyTurret, Behaviour)
public:
    float startSpeed = 10;
    float speed = 0;  // for the current step; set at start
    float startHealth = 100;
    float health = 0;  // set at start
    int worth = 50;
    Prefab deathEffect;
    Ref<Image> healthBar;
    bool isDead = false;  // its end (killed, or through the exit) has been counted

    void Start() override;

    void TakeDamage(float amount);
    void Die();
    // Slows the next step only: a beam slows it again every frame.
    void Slow(float pct);

    static void Bind(TypeBuilder<EnemyTurret>& t);
};

}  // namespace sb
