#include "world/CarCollisionCheck.h"

#include <algorithm>
#include <cmath>

#include "common/Tags.h"
#include "platform/engine/Time.h"
#include "world/MoveOnEditorPath.h"

namespace sb {
namespace {

constexpr const char* kFrontName = "Front";

}  // namespace

SB_REGISTER(CarCollisionCheck)

void CarCollisionCheck::Bind(TypeBuilder<CarCollisionCheck>& t) {
    t.Property("isLerpToZero", [](CarCollisionCheck& c) { return c.isLerpToZero; },
               [](CarCollisionCheck& c, const Value& v) {
                   if (!v.Is<bool>()) return false;
                   c.isLerpToZero = v.AsBool();
                   c.UpdateWhileRamping();
                   return true;
               })
        .Property("isLerpToMax", [](CarCollisionCheck& c) { return c.isLerpToMax; },
                  [](CarCollisionCheck& c, const Value& v) {
                      if (!v.Is<bool>()) return false;
                      c.isLerpToMax = v.AsBool();
                      c.UpdateWhileRamping();
                      return true;
                  })
        .SB_FIELD(lerp)
        .SB_FIELD(prevSpeedVal)
        .SB_FIELD(isOnce)
        .SB_OP(SpeedChangeToZero)
        .SB_OP(SpeedChangeToMax)
        .SB_OP(ChangeSpeed);
}

// The car's root (its follower's object) is two levels up from the trigger.
Transform* CarCollisionCheck::CarRoot() const {
    Transform* body = transform().Parent();
    return body ? body->Parent() : nullptr;
}

MoveOnEditorPath* CarCollisionCheck::Car() const {
    Transform* root = CarRoot();
    return root ? root->gameObject().GetComponent<MoveOnEditorPath>() : nullptr;
}

bool CarCollisionCheck::ActsAsFront() const { return gameObject().name() == kFrontName; }

// Another traffic car or the gorilla; the car's own colliders never count.
bool CarCollisionCheck::IsObstacle(const Behaviour& otherCollider) const {
    if (!otherCollider.CompareTag(Tags::kAICar) && !otherCollider.CompareTag(Tags::kPlayer)) return false;
    const Transform* root = CarRoot();
    return !root || !otherCollider.transform().IsChildOf(*root);
}

void CarCollisionCheck::Start() {
    if (MoveOnEditorPath* car = Car()) prevSpeedVal = car->speed;
    UpdateWhileRamping();
}

// A cruising car's trigger has nothing to do each frame; the city's traffic would otherwise
// cost a visit per car per frame.
void CarCollisionCheck::UpdateWhileRamping() { SetUpdating(isLerpToZero || isLerpToMax); }

void CarCollisionCheck::StartBraking() {
    lerp = 0;
    isLerpToZero = true;
    isLerpToMax = false;
    UpdateWhileRamping();
}

void CarCollisionCheck::OnTriggerEnter(Behaviour& otherCollider) {
    if (ActsAsFront() && IsObstacle(otherCollider)) StartBraking();
}

// The first stay of a visit starts the brake over again.
void CarCollisionCheck::OnTriggerStay(Behaviour& otherCollider) {
    if (!ActsAsFront() || !IsObstacle(otherCollider) || isOnce) return;
    StartBraking();
    isOnce = true;
}

void CarCollisionCheck::OnTriggerExit(Behaviour& otherCollider) {
    if (!ActsAsFront()) return;
    isOnce = false;
    if (IsObstacle(otherCollider)) Invoke("ChangeSpeed", kRestartDelay);
}

void CarCollisionCheck::ChangeSpeed() {
    lerp = 0;
    isLerpToZero = false;
    isLerpToMax = true;
    UpdateWhileRamping();
}

void CarCollisionCheck::Update() {
    if (isLerpToZero) SpeedChangeToZero();
    else if (isLerpToMax) SpeedChangeToMax();
}

// Braking always ramps down from the cruising speed and speeding up always
// from a standstill, whatever the speed was when the ramp began.
void CarCollisionCheck::SpeedChangeToZero() {
    const float speed = Ramp(prevSpeedVal, 0);
    if (MoveOnEditorPath* car = Car()) car->speed = speed;
}

void CarCollisionCheck::SpeedChangeToMax() {
    const float speed = Ramp(0, prevSpeedVal);
    if (MoveOnEditorPath* car = Car()) car->speed = speed;
}

// One frame of a ramp: further along by its rate, in whole units of speed.
float CarCollisionCheck::Ramp(float from, float to) {
    lerp += kRampRate * Time::deltaTime();
    return std::trunc(from + (to - from) * std::clamp(lerp, 0.0f, 1.0f));
}

}  // namespace sb

