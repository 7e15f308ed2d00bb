// Orbit camera driven by the pointer.
#include "cameras/AimCamera.h"

#include <cmath>

#include "platform/engine/Input.h"
#include "platform/render/Camera.h"

namespace sb {

SB_REGISTER(AimCamera)

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kQuarterTurn = 1.5707964f;
constexpr float kOrbitRate = 5;
constexpr float kZoomRate = 0.1f;
}  // namespace

void AimCamera::Bind(TypeBuilder<AimCamera>& t) {
    t.SB_FIELD(target)
        .SB_FIELD(f0Dir)
        .SB_FIELD(upVal)
        .SB_FIELD(zoomDistance)
        .SB_FIELD(theta)
        .SB_FIELD(fai)
        .SB_FIELD(loc_x)
        .SB_FIELD(loc_y)
        .SB_FIELD(panWeight);
}

glm::vec3 AimCamera::OrbitOffset(float d, float yaw, float pitch) {
    const float tilt = pitch + kQuarterTurn;
    return {d * std::sin(yaw) * std::sin(tilt), d * std::cos(tilt), d * std::cos(yaw) * std::sin(tilt)};
}

// The first case that applies sets its own fields; the others keep last frame's values.
void AimCamera::ReadPointer() {
    const float mx = Input::GetAxis("Mouse X");
    const float my = Input::GetAxis("Mouse Y");
    const bool alt = Input::GetKey("Left Alt");
    if (Input::GetMouseButton(0) && !alt) {
        f0Dir = {mx * kOrbitRate, my * -kOrbitRate, 0};
    } else if (Input::GetMouseButton(1) && alt) {
        zoomDistance += (my - mx) * kZoomRate;
    } else if (Input::GetMouseButton(2)) {
        loc_x = -(mx * panWeight);
        loc_y = -(my * panWeight);
    } else {
        f0Dir = glm::vec3(0);
        loc_x = loc_y = 0;
    }
}

// The rig may sit on the main camera itself, or stand in for it when there is none.
Transform& AimCamera::MainCamera() {
    Camera* main = Camera::main();
    return main ? main->transform() : transform();
}

void AimCamera::Update() {
    ReadPointer();
    theta += f0Dir.x * kDegToRad;
    fai -= f0Dir.y * kDegToRad;
    upVal = OrbitOffset(zoomDistance, theta, fai);
    GameObject* centre = target.Get();
    if (!centre) return;  // nothing to orbit until the scene names a target
    transform().SetPosition(upVal);
    Transform& eye = MainCamera();
    centre->transform().Translate(eye.Up() * loc_y + eye.Right() * loc_x, Space::World);
    transform().SetPosition(upVal + centre->transform().Position());
    eye.LookAt(centre->transform().Position());
}

}  // namespace sb
