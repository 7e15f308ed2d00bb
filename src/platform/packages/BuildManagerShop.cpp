#include "platform/packages/BuildManagerShop.h"

#include "platform/packages/BuildManager.h"

namespace sb {

void Shop::Bind(TypeBuilder<Shop>& t) { t.SB_OP(SelectTurret); }

SB_REGISTER(Shop)

void Shop::SelectTurret(int index) {
    if (index < 0 || static_cast<size_t>(index) >= blueprints.size()) return;
    if (BuildManager* manager = BuildManager::Instance())
        manager->SelectTurretToBuild(blueprints[static_cast<size_t>(index)]);
}

}  // namespace sb
