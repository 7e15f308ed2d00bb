// The build-manager kit's shop: the turrets on sale, one button each; pressing
// one makes it the turret the next empty tile builds.  Each button's caption
// names its turret and the shop adds the price from the list ("STANDARD  $100"),
// so a price is written once.
#pragma once

#include <vector>

#include "platform/engine/Binding.h"
#include "platform/packages/BuildManagerBlueprint.h"
#include "platform/ui/Text.h"

namespace sb {

class Shop : public Behaviour {
    SB_TYPE(Shop, Behaviour)
public:
    std::vector<TurretBlueprint> blueprints;  // in button order
    std::vector<Ref<Text>> itemLabels;        // the buttons' captions, in the same order

    void Start() override;
    void SelectTurret(int index);  // a number outside the list chooses nothing

    static void Bind(TypeBuilder<Shop>& t);
};

}  // namespace sb
