// Walks a tower-defence enemy along the level's path, waypoint after
// waypoint; one that reaches the last waypoint costs a life and is gone.
#pragma once

#include "platform/engine/Binding.h"
#include "towerdefense/EnemyTurret.h"

namespace sb {

class EnemyMovement : public Behaviour {
    SB_TYPE(EnemyMovement, Behaviour)
public:
    static constexpr float kReachDistance = 0.4f;

    Ref<GameObject> target;
    int wavepointIndex = 0;
    Ref<EnemyTurret> enemy;

    void Start() override;
    void Update() override;

    void GetNextWaypoint();
    void EndPath();

    static void Bind(TypeBuilder<EnemyMovement>& t);
};

}  // namespace sb
