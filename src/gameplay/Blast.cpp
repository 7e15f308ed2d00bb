/*
 * Applies one blast around the gorilla in a single pass. BlastAround collects the colliders in
 * reach, pushes each object that has a rigidbody and hands it to WreckByTag, which picks the
 * effects, the replacement and the power by tag. An object whose tag has no branch is pushed but
 * not wrecked.
 */
#include "gameplay/Blast.h"

#include <vector>

#include "common/Tags.h"
#include "gameplay/Cues.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/SmashEffects.h"
#include "platform/engine/Engine.h"
#include "platform/packages/TweenPath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsQueries.h"
#include "platform/physics/Rigidbody.h"

namespace sb {
namespace {

// Removal waits for the end of the frame, so an object with several colliders
// in the blast is wrecked, replaced and paid for once per collider.
void WreckByTag(PlayerManager& creature, GameObject& hit) {
    // The reference stays usable after Destroy, since the object lives until the end of the frame.
    const std::string& tag = hit.tag();
    if (tag == Tags::kMissileLauncher) {
        SpawnEffectAt(creature.DestructionEffect, hit);
        SpawnEffectAt(creature.ElectricDamageEffect, hit);
        SpawnReplacementAt(creature.smallDummyBuilding, hit);
        Destroy(&hit);
        // Limit and gain add up to 100 here, 95 + 5; the "car" branch passes 95 and 2.
        AddPowerIfAtMost(creature, 95, 5);
    } else if (tag == Tags::kBuilding) {
        PlayCue("Blast");
        SpawnEffectAt(creature.DestructionEffect, hit);
        SpawnEffectAt(creature.ElectricDamageEffect, hit);
        SpawnReplacementAt(creature.DummyBuilding, hit);
        Destroy(&hit);
        AddPowerIfAtMost(creature, 95, 5);
    } else if (tag == Tags::kSmallBuilding) {
        PlayCue("Blast");
        SpawnEffectAt(creature.ElectricDamageEffect, hit);
        SpawnReplacementAt(creature.smallDummyBuilding, hit);
        // Unlike the large building's, this effect is placed at the gorilla and not at the
        // building.
        SpawnEffectAt(creature.DestructionEffect, creature.transform());
        Destroy(&hit);
        AddPowerIfAtMost(creature, 95, 5);
    } else if (tag == Tags::kCar) {
        // The object outlives Destroy until the frame ends, so the tween is paused to stop it from
        // moving the car meanwhile.
        if (auto* path = hit.GetComponent<TweenPath>()) path->Pause();
        Destroy(&hit);
        SpawnEffectAt(creature.ElectricDamageEffect, hit);
        AddPowerIfAtMost(creature, 95, 2);
    } else if (tag == Tags::kAICar) {
        Destroy(&hit);
        // No power is paid for traffic cars here, whereas SmashWithBody does add some for them.
        SpawnEffectAt(creature.ElectricDamageEffect, hit);
    } else if (tag == Tags::kStaticCar) {
        SpawnEffectAt(creature.ElectricDamageEffect, hit);
        Destroy(&hit);
    } else if (tag == Tags::kHuman) {
        Destroy(&hit);
        AddPowerIfBelow(creature, 90, 5);
    }
}

}  // namespace

void BlastAround(PlayerManager& creature) {
    const glm::vec3 centre = creature.transform().Position();
    std::vector<Collider*> caught;
    // The same radius bounds the search and the explosion force.
    Physics::OverlapSphere(centre, creature.redius, caught);
    // Nothing is removed before the end of the frame, so every collider found stays valid.
    for (Collider* c : caught) {
        GameObject& hit = c->gameObject();
        // An object without a rigidbody takes no push but is still wrecked by its tag. The push,
        // like the wrecking, is repeated for each of its colliders found.
        if (auto* body = hit.GetComponent<Rigidbody>())
            body->AddExplosionForce(creature.power, centre, creature.redius, creature.upforce);
        WreckByTag(creature, hit);
    }
}

}  // namespace sb
