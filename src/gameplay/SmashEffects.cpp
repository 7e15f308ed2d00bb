/*
 * Spawns smash effects and replacements, and pays power and clock time within fixed thresholds. An
 * unset prefab is skipped, so callers need no check of their own.
 */
#include "gameplay/SmashEffects.h"

#include "gameplay/InGameUIManager.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Engine.h"

namespace sb {

void SpawnEffectAt(const Prefab& effect, const Transform& pose) {
    if (effect.IsSet()) Instantiate(effect.name, pose.Position(), pose.Rotation());
}

void SpawnEffectAt(const Prefab& effect, const GameObject& at) { SpawnEffectAt(effect, at.transform()); }

// Only the position is taken from the object; the identity rotation drops its heading and tilt.
void SpawnReplacementAt(const Prefab& replacement, const GameObject& at) {
    if (replacement.IsSet()) Instantiate(replacement.name, at.transform().Position(), glm::quat(1, 0, 0, 0));
}

// All or nothing: with 95 and 5, a power of 95 becomes 100, while 96 stays 96.
void AddPowerIfAtMost(PlayerManager& creature, float limit, float amount) {
    if (creature.gorillaPower <= limit) creature.gorillaPower += amount;
}

// The limit itself is excluded: with 80 and 20, a power of exactly 80 gets nothing.
void AddPowerIfBelow(PlayerManager& creature, float limit, float amount) {
    if (creature.gorillaPower < limit) creature.gorillaPower += amount;
}

void PaySmashBonus(PlayerManager& creature, InGameUIManager* level) {
    AddPowerIfAtMost(creature, 95, 5);
    // The limit is tested before adding, so the clock can pass it: 149 becomes 169.
    if (level && level->TimeValue < 150) level->TimeValue += 20;
}

}  // namespace sb
