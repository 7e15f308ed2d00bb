// What every way of smashing the city shares: spawning effects on what was
// hit, putting a collapsed replacement where it stood, and paying the
// gorilla power without ever taking it past full.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"

namespace sb {

class PlayerManager;
class InGameUIManager;

// An effect at the object's position and rotation.
void SpawnEffectAt(const Prefab& effect, const GameObject& at);
// An effect at an explicit pose (the hit-box's own, the gorilla's).
void SpawnEffectAt(const Prefab& effect, const Transform& pose);
// A collapsed replacement stands upright where the object stood.
void SpawnReplacementAt(const Prefab& replacement, const GameObject& at);

// Each threshold is the highest power at which the amount still fits.
void AddPowerIfAtMost(PlayerManager& creature, float limit, float amount);
void AddPowerIfBelow(PlayerManager& creature, float limit, float amount);

// The hit-box's reward for a building or launcher: 5 power (at 95 or less)
// and 20 seconds on the clock (while it shows less than 150).
void PaySmashBonus(PlayerManager& creature, InGameUIManager* level);

}  // namespace sb
