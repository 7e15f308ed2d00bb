/*
 * Appends each blueprint's price to its button caption at start, and passes the blueprint picked
 * by index to the build manager.
 */
#include "platform/packages/BuildManagerShop.h"

#include <algorithm>
#include <string>

#include "platform/packages/BuildManager.h"

namespace sb {

void Shop::Bind(TypeBuilder<Shop>& t) { t.SB_FIELD(blueprints).SB_FIELD(itemLabels).SB_OP(SelectTurret); }

SB_REGISTER(Shop)

void Shop::Start() {
    // With three blueprints and two captions only the first two are priced, so neither list is
    // read past its end.
    const size_t priced = std::min(blueprints.size(), itemLabels.size());
    for (size_t i = 0; i < priced; ++i)
        if (Text* label = itemLabels[i].Get()) label->text += "  $" + std::to_string(blueprints[i].cost);
}

void Shop::SelectTurret(int index) {
    if (index < 0 || static_cast<size_t>(index) >= blueprints.size()) return;
    if (BuildManager* manager = BuildManager::Instance())
        manager->SelectTurretToBuild(blueprints[static_cast<size_t>(index)]);
}

}  // namespace sb
