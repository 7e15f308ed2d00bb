#include "gameplay/DamageManager.h"

#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/packages/ShooterKitActionCamera.h"
#include "platform/packages/ShooterKitScore.h"
#include "platform/physics/Rigidbody.h"

namespace sb {

SB_REGISTER(DamageManager)

void DamageManager::Bind(TypeBuilder<DamageManager>& t) {
    t.SB_FIELD(deadbody)
        .SB_FIELD(DeadBodyLifeTime)
        .SB_FIELD(hp)
        .SB_FIELD(GiveScore)
        .SB_FIELD(distancedamage)
        .SB_FIELD(IsPlayer)
        .SB_FIELD(deadsuffix)
        .SB_FIELD(hitvelocity)
        .SB_FIELD(hitobject)
        .Op("ApplyDamage", &DamageManager::ApplyDamageMessage)
        .ArgRange(0, 0, std::numeric_limits<int>::max())  // a hit never heals
        .SB_OP(Dead)
        .SB_OP(AfterDead);
}

bool DamageManager::ApplyDamage(int damage, glm::vec3 velosity, GameObject* hit, float distance) {
    if (hp <= 0) return true;
    hitvelocity = velosity;
    hitobject = hit;
    return TakeHit(damage, distance);
}

bool DamageManager::ApplyDamage(int damage, glm::vec3 velosity, GameObject* hit, float distance, int suffix) {
    if (hp > 0) deadsuffix = suffix;
    return ApplyDamage(damage, velosity, hit, distance);
}

void DamageManager::ApplyDamageMessage(int damage, glm::vec3 velosity, GameObject* hit, float distance, int suffix) {
    ApplyDamage(damage, velosity, hit, distance, suffix);
}

// The object's other components hear of every hit ("OnHit"), whether or not
// any of them listens.
bool DamageManager::TakeHit(int damage, float distance) {
    gameObject().SendMessage("OnHit");
    distancedamage = distance;
    hp -= damage;
    return hp <= 0;
}

void DamageManager::Update() {
    if (hp <= 0) Dead(deadsuffix);
}

void DamageManager::Dead(int suffix) {
    LeaveRagdoll();
    Destroy(&gameObject(), kRemoveAfterSeconds);
    gameObject().SetActive(false);
    if (!IsPlayer) AfterDead(suffix);
}

void DamageManager::LeaveRagdoll() {
    if (deadbody.empty()) return;
    const Prefab& pick = deadbody[static_cast<size_t>(Random::Range(0, static_cast<int>(deadbody.size())))];
    GameObject* ragdoll = Instantiate(pick.name, transform().Position(), transform().Rotation());
    if (!ragdoll) return;
    CopyTransformsRecurse(transform(), *ragdoll);
    Destroy(ragdoll, DeadBodyLifeTime);
}

void DamageManager::AfterDead(int suffix) {
    if (ShooterKitScore* score = FindObjectOfType<ShooterKitScore>()) score->AddScore(GiveScore, distancedamage, suffix);
}

// The ragdoll's parts take the pose of the body's parts of the same name.
// A body's "FX" child (a fire, a smoke trail) moves over to the ragdoll.
// Children are visited by index, so one moved in on the way is visited too.
void DamageManager::CopyTransformsRecurse(Transform& src, GameObject& dst) {
    Transform& to = dst.transform();
    to.SetPositionAndRotation(src.Position(), src.Rotation());
    for (int i = 0; i < to.ChildCount(); ++i) {
        Transform* child = to.GetChild(i);
        Transform* match = src.Find(child->gameObject().name());
        if (!match) continue;
        if (Transform* effects = src.Find("FX")) effects->SetParent(&to);
        CopyTransformsRecurse(*match, child->gameObject());
    }
    if (!hitobject || dst.name() != hitobject->name()) return;
    if (ShooterKitActionCamera* camera = FindObjectOfType<ShooterKitActionCamera>()) camera->SetLookAt(&dst);
    if (Rigidbody* body = dst.GetComponent<Rigidbody>()) body->AddForce(hitvelocity, ForceMode::Impulse);
}

}  // namespace sb
