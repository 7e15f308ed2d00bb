// The build-manager kit's shop: the turrets on sale, one button each; pressing
// one makes it the turret the next empty tile builds.
#pragma once

#include <vector>

#include "platform/engine/Binding.h"
#include "platform/packages/BuildManagerBlueprint.h"

namespace sb {

class Shop : public Behaviour {
    SB_TYPE(Shop, Behaviour)
public:
    std::vector<TurretBlueprint> blueprints;  // in button order

    void SelectTurret(int index);  // a number outside the list chooses nothing

    static void Bind(TypeBuilder<Shop>& t);
};

}  // namespace sb
