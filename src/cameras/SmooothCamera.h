// The level's follow camera: after every frame's updates it sits a fixed
// distance behind its target point ("CamLookAt" unless the scene sets one)
// and above it, with the heading and the height catching up smoothly, and
// looks at the point.
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class SmooothCamera : public Behaviour {
    SB_TYPE(SmooothCamera, Behaviour)
public:
    Ref<GameObject> target;
    float distance = 10;
    float height = 5;
    float heightDamping = 2;
    float rotationDamping = 3;

    void LateUpdate() override;

    // The share of the remaining way covered this frame: rate × frame time, within [0, 1].
    static float DampFactor(float ratePerSecond, float dt);
    // From one heading toward another (degrees) along the shorter arc of the circle.
    static float LerpAngle(float from, float to, float t);

    static void Bind(TypeBuilder<SmooothCamera>& t);

private:
    GameObject* FindTarget();
};

}  // namespace sb
