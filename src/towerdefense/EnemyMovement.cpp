/*
 * Each frame steps the enemy straight towards its current waypoint, then picks the next one when
 * within reach; at the last, EndPath takes a life and destroys the enemy. The pace comes from the
 * EnemyTurret found at Start, and without it or a target nothing moves. EndPath and
 * EnemyTurret::TakeDamage both check isDead, so an enemy that is killed and arrives is counted out
 * once.
 */
#include "towerdefense/EnemyMovement.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/SaturatingCount.h"
#include "platform/engine/Time.h"
#include "towerdefense/PlayerStats.h"
#include "towerdefense/WaveSpawner.h"
#include "towerdefense/Waypoints.h"
#include "towerdefense/TowerDefenseSound.h"

namespace sb {

void EnemyMovement::Bind(TypeBuilder<EnemyMovement>& t) {
    t.SB_FIELD(target)
        // The waypoint it walks to; an empty path still takes 0.
        .IndexField("wavepointIndex", &EnemyMovement::wavepointIndex, "waypoints",
                    [](EnemyMovement&) { return std::max(static_cast<int>(Waypoints::points.size()) - 1, 0); })
        .SB_FIELD(enemy)
        .SB_OP(GetNextWaypoint)
        .SB_OP(EndPath);
}

SB_REGISTER(EnemyMovement)

namespace {

GameObject* Waypoint(int index) {
    const auto& points = Waypoints::points;
    if (index < 0 || static_cast<size_t>(index) >= points.size()) return nullptr;
    return points[static_cast<size_t>(index)].Get();
}

}  // namespace

void EnemyMovement::Start() {
    enemy = GetComponent<EnemyTurret>();
    target = Waypoint(0);
}

void EnemyMovement::Update() {
    EnemyTurret* self = enemy.Get();
    GameObject* goal = target.Get();
    if (!self || !goal) return;
    const glm::vec3 d = goal->transform().Position() - transform().Position();
    const float length = glm::length(d);
    // Standing exactly on the waypoint gives length 0, and dividing by it would spoil the
    // position. Otherwise speed 10 over 0.02 s moves 0.2 units.
    if (length > 0) transform().Translate(d / length * self->speed * Time::deltaTime(), Space::World);
    if (glm::distance(transform().Position(), goal->transform().Position()) <= kReachDistance) GetNextWaypoint();
    // Restored after the move, so a Slow made since the last step still shapes this one.
    self->speed = self->startSpeed;
}

void EnemyMovement::GetNextWaypoint() {
    // With 5 waypoints, index 4 is the last, so reaching it ends the path.
    if (wavepointIndex >= static_cast<int>(Waypoints::points.size()) - 1) {
        EndPath();
        return;
    }
    ++wavepointIndex;
    target = Waypoint(wavepointIndex);
}

void EnemyMovement::EndPath() {
    // An enemy is counted once: one that was killed in this frame does not also cost a life.
    if (EnemyTurret* self = enemy.Get()) {
        if (self->isDead) return;
        self->isDead = true;
    }
    PlayerStats::Lives = SaturatingSubtract(PlayerStats::Lives, 1, "Lives");
    --WaveSpawner::EnemiesAlive;
    TowerDefenseSound::Cue(SoundCues::kTDLifeLost);
    Destroy(&gameObject());
}

}  // namespace sb
