/*
 * Decides by tag what becomes of an object the gorilla's body touches. Vehicles are removed with
 * an electric effect and people without one; other tags are left alone.
 */
#include "gameplay/BodySmash.h"

#include "common/Tags.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/SmashEffects.h"
#include "platform/engine/Engine.h"
#include "platform/packages/TweenPath.h"

namespace sb {

void SmashWithBody(PlayerManager& creature, GameObject& touched) {
    const std::string& tag = touched.tag();
    if (tag == Tags::kCar) {
        if (auto* path = touched.GetComponent<TweenPath>()) path->Pause();
        Destroy(&touched);
        // Spawning after Destroy works because the object keeps its place until the frame ends.
        SpawnEffectAt(creature.ElectricDamageEffect, touched);
    } else if (tag == Tags::kAICar) {
        Destroy(&touched);
        SpawnEffectAt(creature.ElectricDamageEffect, touched);
        // Of the branches here, only this one adds power.
        AddPowerIfAtMost(creature, 98, 2);
    } else if (tag == Tags::kStaticCar) {
        Destroy(&touched);
        SpawnEffectAt(creature.ElectricDamageEffect, touched);
    } else if (tag == Tags::kHuman) {
        Destroy(&touched);
    }
}

}  // namespace sb
