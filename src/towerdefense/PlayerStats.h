// The tower-defence level's counters: the money to spend on turrets, the
// lives left, the waves started, and for the result panels the enemies
// destroyed and the money spent on turrets and upgrades.  They are shared by the whole module and
// outlive scenes; a level's own start values are set when it begins.
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class PlayerStats : public Behaviour {
    SB_TYPE(PlayerStats, Behaviour)
public:
    static inline int Money = 0;
    static inline int Lives = 0;  // may go below 0
    static inline int Rounds = 0;
    static inline int EnemiesDestroyed = 0;
    static inline int MoneySpent = 0;  // what builds and upgrades cost; a sale gives nothing back here

    int startMoney = 400;
    int startLives = 20;

    void Start() override;

    static void Bind(TypeBuilder<PlayerStats>& t);
};

}  // namespace sb
