// Follow camera of a level.
#include "cameras/SmooothCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace sb {

SB_REGISTER(SmooothCamera)

void SmooothCamera::Bind(TypeBuilder<SmooothCamera>& t) {
    t.SB_FIELD(target)
        .SB_FIELD(distance)
        .SB_FIELD(height)
        .SB_FIELD(heightDamping)
        .SB_FIELD(rotationDamping);
}

// A long frame would overshoot without the clamp: rate 3 over 0.5 s gives 1.5, cut to 1, which
// lands exactly on the goal.
float SmooothCamera::DampFactor(float ratePerSecond, float dt) { return std::clamp(ratePerSecond * dt, 0.0f, 1.0f); }

float SmooothCamera::LerpAngle(float from, float to, float t) {
    // The remainder lies within a full turn either way, so one correction below is enough. From
    // 350 to 10 the delta is -340, then 20; with t = 0.5 the result is 360, not wrapped back to 0.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return from + delta * t;
}

// A target set by the scene is kept; only an empty one is filled from "CamLookAt".
GameObject* SmooothCamera::FindTarget() {
    if (!target) target = Engine::Get().Find("CamLookAt");
    return target.Get();
}

void SmooothCamera::LateUpdate() {
    GameObject* followed = FindTarget();
    if (!followed) return;
    const Transform& aim = followed->transform();
    Transform& self = transform();
    const float dt = Time::deltaTime();

    const float heading =
        LerpAngle(self.EulerAngles().y, aim.EulerAngles().y, DampFactor(rotationDamping, dt));
    const float wantedHeight = aim.Position().y + height;
    const float currentHeight =
        self.Position().y + (wantedHeight - self.Position().y) * DampFactor(heightDamping, dt);

    // Only the heading turns the offset, so a pitched or rolled target does not swing the camera.
    // The y computed here is replaced by the damped height.
    glm::vec3 position = aim.Position() - EulerToQuat({0, heading, 0}) * glm::vec3(0, 0, 1) * distance;
    position.y = currentHeight;
    self.SetPosition(position);
    // Looking comes last because the direction depends on the position just set.
    self.LookAt(aim.Position());
}

}  // namespace sb
