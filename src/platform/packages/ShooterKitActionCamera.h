// The shooter kit's action camera: told to look at something (a body falling
// after a kill), it keeps turning its object towards it for a few seconds.
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class ShooterKitActionCamera : public Behaviour {
    SB_TYPE(ShooterKitActionCamera, Behaviour)
public:
    Ref<GameObject> lookAt;  // what it watches now
    float watchSeconds = 3;  // how long it watches one thing
    float turnSpeed = 8;     // turning rate, interpolation factor per second

    void SetLookAt(GameObject* subject);
    void LateUpdate() override;

    static void Bind(TypeBuilder<ShooterKitActionCamera>& t);

private:
    float watchedFor_ = 0;
};

}  // namespace sb
