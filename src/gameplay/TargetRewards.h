// What a marked target pays when it is finally removed: one more target down,
// 20 seconds while the clock shows less than 100, and power for a weak gorilla
// (25 below 75, else 20 below 80).
#pragma once

namespace sb {

class InGameUIManager;
class PlayerManager;

void PayForDestroyedTarget(InGameUIManager* level, PlayerManager* creature);
// Makes every target marker pay the running level through the rule above.
void InstallTargetRewards();

}  // namespace sb
