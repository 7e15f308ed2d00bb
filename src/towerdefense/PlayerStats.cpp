/*
 * Exposes the static counters as properties beside the per-instance start values, and resets all
 * five on Start, so nothing carries over from an earlier level.
 */
#include "towerdefense/PlayerStats.h"

#include "towerdefense/SharedValue.h"

namespace sb {

void PlayerStats::Bind(TypeBuilder<PlayerStats>& t) {
    // These accessors refer to the statics themselves and ignore the instance, so a write through
    // one component is seen by all.
    t.Property("Money", SharedGet<PlayerStats>(Money), SharedSet<PlayerStats>(Money))
        .Property("Lives", SharedGet<PlayerStats>(Lives), SharedSet<PlayerStats>(Lives))
        .Property("Rounds", SharedGet<PlayerStats>(Rounds), SharedSet<PlayerStats>(Rounds))
        .Property("EnemiesDestroyed", SharedGet<PlayerStats>(EnemiesDestroyed), SharedSet<PlayerStats>(EnemiesDestroyed))
        .Property("MoneySpent", SharedGet<PlayerStats>(MoneySpent), SharedSet<PlayerStats>(MoneySpent))
        .SB_FIELD(startMoney)
        .SB_FIELD(startLives);
}

SB_REGISTER(PlayerStats)

void PlayerStats::Start() {
    Money = startMoney;
    Lives = startLives;
    Rounds = 0;
    EnemiesDestroyed = 0;
    MoneySpent = 0;
}

}  // namespace sb
