#include "towerdefense/PlayerStats.h"

#include "towerdefense/SharedValue.h"

namespace sb {

void PlayerStats::Bind(TypeBuilder<PlayerStats>& t) {
    t.Property("Money", SharedGet<PlayerStats>(Money), SharedSet<PlayerStats>(Money))
        .Property("Lives", SharedGet<PlayerStats>(Lives), SharedSet<PlayerStats>(Lives))
        .Property("Rounds", SharedGet<PlayerStats>(Rounds), SharedSet<PlayerStats>(Rounds))
        .Field("startMoney", &PlayerStats::startMoney)
        .Field("startLives", &PlayerStats::startLives);
}

SB_REGISTER(PlayerStats)

void PlayerStats::Start() {
    Money = startMoney;
    Lives = startLives;
    Rounds = 0;
}

}  // namespace sb
