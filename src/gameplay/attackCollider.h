// The smash hit-box on the gorilla's arms, live for the second of a basic
// attack: what it strikes collapses, blows up or dies, and buildings and
// launchers pay power and time.
#pragma once

#include "platform/engine/Binding.h"
#include "platform/engine/Prefab.h"

namespace sb {

class PlayerManager;

class attackCollider : public Behaviour {
    SB_TYPE(attackCollider, Behaviour)
public:
    Prefab ElectricDamageEffect;  // sparks where the hit-box strikes
    Prefab basicHitExp;           // hit flash on a building strike

    // A counted building stands while it has taken at most this many blows before the one
    // that strikes it: it falls on blow kBlowsBeforeCollapse + 2.
    static constexpr int kBlowsBeforeCollapse = 4;

    void OnCollisionEnter(const Collision& collision) override;

    static void Bind(TypeBuilder<attackCollider>& t);

private:
    void StrikeBuilding(PlayerManager& creature, GameObject& building);
    void StrikeSmallBuilding(PlayerManager& creature, GameObject& target);
    void StrikeMissileLauncher(PlayerManager& creature, GameObject& target);
    void StrikeCar(GameObject& target, bool logsAsTraffic);
    static void StrikeDino(GameObject& target);
};

}  // namespace sb
