// A pointer-driven orbit camera: dragging with the primary button orbits
// around the target, the secondary button with "left alt" held zooms, and the
// middle button pans the target along the main camera's right and up axes.
#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/Binding.h"

namespace sb {

class AimCamera : public Behaviour {
    SB_TYPE(AimCamera, Behaviour)
public:
    Ref<GameObject> target;  // the orbit centre; panning moves it
    glm::vec3 f0Dir{0};      // orbit input in force, degrees per frame: x yaw, y pitch
    glm::vec3 upVal{0};      // the camera's offset from the target
    float zoomDistance = 5;
    float theta = 0;         // yaw, radians
    float fai = 0;           // pitch, radians
    float loc_x = 0;         // pan in force along the main camera's right axis, per frame
    float loc_y = 0;         // ... and along its up axis
    float panWeight = 0.5f;

    void Update() override;

    // The offset from the target for an orbit of radius d at yaw theta and pitch fai.
    static glm::vec3 OrbitOffset(float d, float theta, float fai);

    static void Bind(TypeBuilder<AimCamera>& t);

private:
    void ReadPointer();
    Transform& MainCamera();
};

}  // namespace sb
