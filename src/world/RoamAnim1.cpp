#include "world/RoamAnim1.h"

#include <glm/geometric.hpp>

#include "common/Tags.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/services/DebugLog.h"
#include "world/IdleCrowd.h"

namespace sb {
namespace {

constexpr float kLookRampStep = 0.01f;  // per frame, not per second
constexpr float kLookRampTop = 2;
constexpr float kHuntSpeed = 5;
constexpr float kRemoveAfterDeath = 3;

}  // namespace

SB_REGISTER(RoamAnim1)

void RoamAnim1::Bind(TypeBuilder<RoamAnim1>& t) {
    t.SB_FIELD(Animal1)
        .SB_FIELD(Animal1Speed)
        .SB_FIELD(Dinos)
        .Property("DistanceBt",
                  [](RoamAnim1& r) {
                      if (r.idleSlot_ >= 0) r.FindDist();
                      return r.DistanceBt;
                  },
                  [](RoamAnim1& r, const Value& v) {
                      if (!v.IsNumber()) return false;
                      r.DistanceBt = v.AsFloat();
                      return true;
                  })
        .SB_FIELD(SpeedToLook)
        .SB_FIELD(DistanceToFind)
        .SB_FIELD(TowardsDino)
        .SB_FIELD(Is_ToFixAngle)
        .SB_FIELD(Is_Died)
        .SB_FIELD(Is_Hunt)
        .SB_OP(FindDist)
        .SB_OP(LookingToDino)
        .SB_OP(Move)
        .SB_OP(Move1);
}

void RoamAnim1::Start() {
    Dinos = FindWithTag(Tags::kPlayer);
    Is_Died = false;
    if (AudioSource* sound = GetComponent<AudioSource>()) sound->loop = true;
    if (GameObject* model = Animal1.Get()) clips_ = model->GetComponentInChildren<ClipAnimation>();
}

void RoamAnim1::Update() {
    // Without the gorilla or a model there is nothing to measure against.
    if (Is_Died || !Animal1 || !Dinos) return;
    FindDist();
    if (DistanceBt <= static_cast<float>(DistanceToFind)) {
        React();
    } else if (SpeedToLook > 0) {
        SpeedToLook -= kLookRampStep;
    } else {
        IdleWhenFarOut();
    }
}

// Until the gorilla comes near, every frame would measure and do nothing else.
void RoamAnim1::IdleWhenFarOut() {
    const float reach = static_cast<float>(DistanceToFind);
    if (DistanceBt <= reach + IdleCrowd::kWakeMargin) return;
    IdleCrowd::Get().Add(*this, Animal1->transform().Position(), reach, *Dinos);
}

void RoamAnim1::OnDisable() {
    if (idleSlot_ >= 0) IdleCrowd::Get().Remove(*this);
}

// The step uses the speed in force before hunting sets it, so a hunter's
// first frame in range still moves at the scene's speed.
void RoamAnim1::React() {
    LookingToDino();
    if (Is_ToFixAngle) Move1();
    else Move();
    RaiseLookRamp();
    if (ClipAnimation* clips = clips_.Get()) clips->CrossFade(Is_Hunt ? "RunNew" : "WalkNew");
    if (Is_Hunt) Animal1Speed = kHuntSpeed;
    RaiseLookRamp();
}

void RoamAnim1::RaiseLookRamp() {
    if (SpeedToLook <= kLookRampTop) SpeedToLook += kLookRampStep;
}

void RoamAnim1::FindDist() {
    if (!Animal1 || !Dinos) return;
    DistanceBt = glm::distance(Animal1->transform().Position(), Dinos->transform().Position());
}

// Both flags off: the model faces the gorilla (and backs away from it).  Any
// other setting turns this object toward a point scaled by the ramp, which
// at its top faces it straight away from the gorilla.
void RoamAnim1::LookingToDino() {
    if (!Animal1 || !Dinos) return;
    const glm::vec3 a = Animal1->transform().Position();
    const glm::vec3 d = Dinos->transform().Position();
    if (!TowardsDino && !Is_ToFixAngle) {
        Animal1->transform().LookAt(d);
        return;
    }
    const glm::vec3 point = (TowardsDino && Is_ToFixAngle) ? SpeedToLook * a + d : SpeedToLook * a - d;
    transform().LookAt(point);
}

void RoamAnim1::Move() { StepAlong(-1); }

void RoamAnim1::Move1() { StepAlong(1); }

void RoamAnim1::StepAlong(float direction) {
    if (!Animal1) return;
    Animal1->transform().Translate(glm::vec3(0, 0, direction) * Time::deltaTime() * Animal1Speed, Space::Self);
}

void RoamAnim1::OnCollisionEnter(const Collision& collision) {
    if (Is_Died || !collision.gameObject || !collision.gameObject->CompareTag(Tags::kPlayerCol)) return;
    if (ClipAnimation* clips = clips_.Get()) clips->Play("DieNew");
    Debug::Log("Dino");
    if (AudioSource* sound = GetComponent<AudioSource>()) sound->loop = false;  // the sound playing runs out
    Is_Died = true;
    StartCoroutine(destroyObj());
}

Task RoamAnim1::destroyObj() {
    co_await Wait::Seconds(kRemoveAfterDeath);
    Destroy(&gameObject());
}

}  // namespace sb
