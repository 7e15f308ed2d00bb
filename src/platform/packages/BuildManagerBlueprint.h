// The build-manager kit's turret blueprint: one kind of turret the shop sells,
// what it becomes when upgraded, and what building and upgrading cost.
#pragma once

#include "platform/engine/Prefab.h"

namespace sb {

struct TurretBlueprint {
    Prefab turretTemplate;
    int cost = 0;
    Prefab upgradedTemplate;
    int upgradeCost = 0;

    // Half the build cost, rounded toward zero; an upgrade is never refunded.
    int GetSellAmount() const { return cost / 2; }
};

}  // namespace sb
