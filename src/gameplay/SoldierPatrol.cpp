/*
 * Holds a soldier's route paused while the soldier has a target, using the two components Start
 * finds on the same object.
 */
#include "gameplay/SoldierPatrol.h"

#include "platform/services/DebugLog.h"

namespace sb {

SB_REGISTER(SoldierPatrol)

void SoldierPatrol::Bind(TypeBuilder<SoldierPatrol>&) {}

void SoldierPatrol::Start() {
    soldier_ = GetComponent<ShooterKitSoldier>();
    route_ = GetComponent<TweenPath>();
    if (!soldier_ || !route_)
        Debug::Warn("SoldierPatrol on \"" + gameObject().name() + "\" needs a ShooterKitSoldier and a TweenPath; it stays where it is");
}

void SoldierPatrol::Update() {
    if (!soldier_ || !route_) return;
    // Set every frame, so walking resumes once the target is gone.
    route_->paused = static_cast<bool>(soldier_->target);
}

}  // namespace sb
