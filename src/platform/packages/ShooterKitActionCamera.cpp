/*
 * Turns its object part of the way towards lookAt in each LateUpdate, and drops the subject once
 * watchedFor_ passes watchSeconds. SetLookAt restarts that count.
 */
#include "platform/packages/ShooterKitActionCamera.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Time.h"

namespace sb {

SB_REGISTER(ShooterKitActionCamera)

void ShooterKitActionCamera::Bind(TypeBuilder<ShooterKitActionCamera>& t) {
    t.SB_FIELD(lookAt)
        .SB_FIELD(watchSeconds)
        .SB_FIELD(turnSpeed)
        .SB_OP(SetLookAt);
}

void ShooterKitActionCamera::SetLookAt(GameObject* subject) {
    lookAt = subject;
    watchedFor_ = 0;
}

void ShooterKitActionCamera::LateUpdate() {
    if (!lookAt) return;
    watchedFor_ += Time::deltaTime();
    if (watchedFor_ > watchSeconds) {
        lookAt = nullptr;
        return;
    }
    const glm::quat before = transform().Rotation();
    // LookAt turns fully at once, which only supplies the goal for the slerp from the old
    // rotation: turnSpeed 8 over 0.02 s covers 0.16 of the turn.
    transform().LookAt(lookAt->transform().Position());
    const float t = std::clamp(turnSpeed * Time::deltaTime(), 0.0f, 1.0f);
    transform().SetRotation(glm::slerp(before, transform().Rotation(), t));
}

}  // namespace sb
