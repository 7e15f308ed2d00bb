// What a hit from enemy fire does to the gorilla: its power (which is also
// its health) drops by the shot's cost and the blood screen shows the shot's
// amount of blood.  Turret shots and soldiers' shots differ only in numbers.
#pragma once

#include "gameplay/PlayerManager.h"
#include "platform/packages/BloodScreen.h"

namespace sb {

struct ShotHarm {
    float powerCost;
    float blood;
};

inline constexpr ShotHarm kTurretShotHarm{2.0f, 0.7f};
inline constexpr ShotHarm kSoldierShotHarm{0.3f, 0.45f};

inline void WoundCreature(PlayerManager& creature, const ShotHarm& harm) {
    creature.gorillaPower -= harm.powerCost;
    BloodScreen::SetAmount(harm.blood);
}

}  // namespace sb
