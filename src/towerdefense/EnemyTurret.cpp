/*
 * Keeps one enemy's health and speed, and settles its death. TakeDamage lowers health and calls
 * Die at zero, which pays the bounty, counts the kill and lowers the spawner's alive count.
 * EnemyMovement reads speed for each step and then resets it.
 */
#include "towerdefense/EnemyTurret.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SaturatingCount.h"
#include "towerdefense/PlayerStats.h"
#include "towerdefense/WaveSpawner.h"
#include "towerdefense/TowerDefenseSound.h"

namespace sb {

void EnemyTurret::Bind(TypeBuilder<EnemyTurret>& t) {
    t.SB_FIELD(startSpeed)
        .SB_FIELD(speed)
        .SB_FIELD(startHealth)
        .SB_FIELD(health)
        .SB_FIELD(worth)
        .SB_FIELD(deathEffect)
        .SB_FIELD(healthBar)
        .SB_FIELD(isDead)
        .SB_OP(TakeDamage)
        .SB_OP(Die)
        .SB_OP(Slow);
}

SB_REGISTER(EnemyTurret)

namespace {

constexpr float kDeathEffectLifetime = 5;

}  // namespace

void EnemyTurret::Start() {
    speed = startSpeed;
    health = startHealth;
}

void EnemyTurret::TakeDamage(float amount) {
    health -= amount;
    // Health 25 of 100 fills 0.25 of the bar; a starting health of 0 shows it empty instead of
    // dividing by zero.
    if (Image* bar = healthBar.Get()) bar->fillAmount = startHealth > 0 ? health / startHealth : 0.0f;
    // Without the isDead check, a further hit after death would pay worth again.
    if (health <= 0 && !isDead) Die();
}

void EnemyTurret::Die() {
    isDead = true;
    PlayerStats::Money = SaturatingAdd(PlayerStats::Money, worth, "Money");
    PlayerStats::EnemiesDestroyed = SaturatingAdd(PlayerStats::EnemiesDestroyed, 1, "EnemiesDestroyed");
    if (deathEffect.IsSet()) {
        GameObject* effect = Instantiate(deathEffect.name, transform().Position(), glm::quat(1, 0, 0, 0));
        if (effect) Destroy(effect, kDeathEffectLifetime);
    }
    --WaveSpawner::EnemiesAlive;
    TowerDefenseSound::Cue(SoundCues::kTDEnemyDown);
    Destroy(&gameObject());
}

// Worked from startSpeed, so repeated calls don't compound: 0.5 on 10 gives 5 each time.
void EnemyTurret::Slow(float pct) { speed = startSpeed * (1 - pct); }

}  // namespace sb
