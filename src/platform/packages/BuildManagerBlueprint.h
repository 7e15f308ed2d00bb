// The build-manager kit's turret blueprint: one kind of turret the shop sells,
// what it becomes when upgraded, and what building and upgrading cost.  The
// shop's list of them is content: a scene writes each as
// {"turretTemplate": ..., "cost": ..., "upgradedTemplate": ..., "upgradeCost": ...}.
#pragma once

#include "platform/engine/Binding.h"
#include "platform/engine/Prefab.h"

namespace sb {

struct TurretBlueprint {
    using Self = TurretBlueprint;

    static constexpr int kMaxCost = 1'000'000;  // far above any money a level can pay

    Prefab turretTemplate;
    int cost = 0;
    Prefab upgradedTemplate;
    int upgradeCost = 0;

    // Half the build cost, rounded toward zero; an upgrade is never refunded.
    int GetSellAmount() const { return cost / 2; }

    static void Bind(RecordFields<TurretBlueprint>& r) {
        r.SB_FIELD(turretTemplate)
            .SB_FIELD(cost)
            .Range(0, kMaxCost)
            .SB_FIELD(upgradedTemplate)
            .SB_FIELD(upgradeCost)
            .Range(0, kMaxCost);
    }
};

}  // namespace sb
