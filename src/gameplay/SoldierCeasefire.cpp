#include "gameplay/SoldierCeasefire.h"

#include "gameplay/InGameUIManager.h"
#include "platform/packages/ShooterKitSoldier.h"

namespace sb {

SB_REGISTER(SoldierCeasefire)

bool SoldierCeasefire::LevelWon() {
    InGameUIManager* level = InGameUIManager::Instance();
    return level && level->isWin;
}

void SoldierCeasefire::Start() {
    if (ShooterKitSoldier* soldier = GetComponent<ShooterKitSoldier>()) soldier->mayFire = [] { return !LevelWon(); };
}

}  // namespace sb
