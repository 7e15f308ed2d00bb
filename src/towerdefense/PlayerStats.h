// The tower-defence level's counters: the money to spend on turrets, the
// lives left and the waves started.  They are shared by the whole module and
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

    int startMoney = 400;
    int startLives = 20;

    void Start() override;

    static void Bind(TypeBuilder<PlayerStats>& t);
};

}  // namespace sb
