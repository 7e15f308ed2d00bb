/*
 * Turns each collision of the hit-box into an outcome picked by the struck object's tag.
 * OnCollisionEnter reports the hit to DamageShow, then passes the object to one of the Strike
 * methods, or destroys a human outright. Those methods play a cue or log the hit, spawn effects
 * and remove or kill the target; wreckage prefabs come from the PlayerManager instance. No state
 * is kept here between collisions: a building's blows are counted by its own BuildingDetection.
 */
#include "gameplay/attackCollider.h"

#include "common/Tags.h"
#include "gameplay/Cues.h"
#include "gameplay/DamageShow.h"
#include "gameplay/InGameUIManager.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/SmashEffects.h"
#include "platform/engine/Engine.h"
#include "platform/packages/CameraShake.h"
#include "platform/packages/ClipAnimation.h"
#include "platform/services/DebugLog.h"
#include "world/BuildingDetection.h"
#include "world/RoamAnim1.h"

namespace sb {

SB_REGISTER(attackCollider)

void attackCollider::Bind(TypeBuilder<attackCollider>& t) {
    t.SB_FIELD(ElectricDamageEffect)
        .SB_FIELD(basicHitExp);
}

void attackCollider::OnCollisionEnter(const Collision& collision) {
    GameObject* touched = collision.gameObject;
    PlayerManager* creature = PlayerManager::Instance();
    // Without a PlayerManager every hit is ignored, even on cars and humans, which take nothing
    // from it.
    if (!touched || !creature) return;
    DamageShow::Struck(*touched);
    const std::string& tag = touched->tag();
    // The first matching tag decides; an object with none of these tags gets the DamageShow report
    // and nothing more.
    if (tag == Tags::kBuilding) StrikeBuilding(*creature, *touched);
    else if (tag == Tags::kSmallBuilding) StrikeSmallBuilding(*creature, *touched);
    else if (tag == Tags::kMissileLauncher) StrikeMissileLauncher(*creature, *touched);
    else if (tag == Tags::kAICar) StrikeCar(*touched, true);
    else if (tag == Tags::kStaticCar) StrikeCar(*touched, false);
    else if (tag == Tags::kDinoChild3) StrikeDino(*touched);
    else if (tag == Tags::kHuman) Destroy(touched);
}

// Every blow shakes the camera and flashes; a counted building only falls
// once it has taken enough of them before this one.
void attackCollider::StrikeBuilding(PlayerManager& creature, GameObject& building) {
    CameraShake::Shake();
    PlayCue("BuildingColapse");
    // Both effects appear at the hit-box itself, where the other strikes place theirs at the
    // target.
    SpawnEffectAt(basicHitExp, transform());
    SpawnEffectAt(ElectricDamageEffect, transform());
    // A building without this component falls to its first blow. With it, the count before this
    // blow decides: 4 leaves the building standing, 5 brings it down.
    auto* blows = building.GetComponent<BuildingDetection>();
    if (!blows) {
        // The replacement is placed from the building, so it is spawned before the building is
        // destroyed.
        SpawnReplacementAt(creature.DummyBuilding, building);
        Destroy(&building);
        PaySmashBonus(creature, InGameUIManager::Instance());
    } else if (blows->CountBeforeBlowFrom(gameObject()) > kBlowsBeforeCollapse) {
        PaySmashBonus(creature, InGameUIManager::Instance());
        SpawnReplacementAt(creature.DummyBuilding, building);
        Destroy(&building);
    }
}

void attackCollider::StrikeSmallBuilding(PlayerManager& creature, GameObject& target) {
    PlayCue("BuildingColapse");
    SpawnEffectAt(ElectricDamageEffect, target);
    SpawnReplacementAt(creature.smallDummyBuilding, target);
    PaySmashBonus(creature, InGameUIManager::Instance());
    Destroy(&target);
}

void attackCollider::StrikeMissileLauncher(PlayerManager& creature, GameObject& target) {
    Debug::Log("Hit Missile Launcher");
    PlayCue("Blast");
    SpawnEffectAt(ElectricDamageEffect, target);
    SpawnReplacementAt(creature.smallDummyBuilding, target);
    Destroy(&target);
    PaySmashBonus(creature, InGameUIManager::Instance());
}

// The flag changes only the log line; either kind of car goes in one hit, with no replacement and
// no bonus.
void attackCollider::StrikeCar(GameObject& target, bool logsAsTraffic) {
    if (logsAsTraffic) Debug::Log("Hit AI Car");
    PlayCue("Blast");
    SpawnEffectAt(ElectricDamageEffect, target);
    Destroy(&target);
}

// Roaming creatures die where they stand and stay there.
void attackCollider::StrikeDino(GameObject& target) {
    Debug::Log("Collided with cube 1");
    // Either component may be absent, and the other step still runs. The object is not destroyed,
    // so the body remains in the scene.
    if (auto* roamer = target.GetComponent<RoamAnim1>()) roamer->Is_Died = true;
    if (auto* clips = target.GetComponentInChildren<ClipAnimation>()) clips->Play("DieNew");
}

}  // namespace sb
