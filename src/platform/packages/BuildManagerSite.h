// The build-manager kit's view of a tile the player builds on: where its
// turret stands, what was built there, and the upgrade and sale the node
// panel offers.  The game's tiles derive from it.
#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/Binding.h"
#include "platform/packages/BuildManagerBlueprint.h"

namespace sb {

class BuildSite : public Behaviour {
    SB_TYPE(BuildSite, Behaviour)
public:
    virtual glm::vec3 GetBuildPosition() const = 0;
    virtual const TurretBlueprint* BuiltBlueprint() const = 0;  // null while the tile is empty
    virtual bool IsUpgraded() const = 0;
    virtual void UpgradeTurret() = 0;
    virtual void SellTurret() = 0;
};

}  // namespace sb
