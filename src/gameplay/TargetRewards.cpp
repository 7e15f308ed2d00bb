/*
 * Pays clock time, a target count and power when a map marker reports its target destroyed.
 */
#include "gameplay/TargetRewards.h"

#include "gameplay/InGameUIManager.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/SmashEffects.h"
#include "platform/engine/SaturatingCount.h"
#include "platform/packages/MapMarker.h"

namespace sb {

void PayForDestroyedTarget(InGameUIManager* level, PlayerManager* creature) {
    if (level) {
        level->TargetAchived = SaturatingAdd(level->TargetAchived, 1, "TargetAchived");
        if (level->TimeValue < 100) level->TimeValue += 20;
    }
    if (!creature) return;
    // One branch at most pays: 74 becomes 99, 75 becomes 95 through the second, and 80 or more
    // stays as it is.
    if (creature->gorillaPower < 75) creature->gorillaPower += 25;
    else AddPowerIfBelow(*creature, 80, 20);
}

void InstallTargetRewards() {
    // Both instances are looked up when a target falls, not at installation, so the handler holds
    // no pointer to a past level.
    MapMarker::SetTargetDestroyedHandler(
        [](MapMarker&) { PayForDestroyedTarget(InGameUIManager::Instance(), PlayerManager::Instance()); });
}

}  // namespace sb
