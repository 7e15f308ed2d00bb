/*
 * Gives the soldier beside this component a firing test that looks up the level's win flag.
 */
#include "gameplay/SoldierCeasefire.h"

#include "gameplay/InGameUIManager.h"
#include "platform/packages/ShooterKitSoldier.h"

namespace sb {
namespace {

bool LevelWon() {
    InGameUIManager* level = InGameUIManager::Instance();
    return level && level->isWin;
}

}  // namespace

SB_REGISTER(SoldierCeasefire)

void SoldierCeasefire::Start() {
    // The lambda asks afresh at each call, so a win after Start still counts; with no level it
    // permits fire.
    if (ShooterKitSoldier* soldier = GetComponent<ShooterKitSoldier>()) soldier->mayFire = [] { return !LevelWon(); };
}

}  // namespace sb
