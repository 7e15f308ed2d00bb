// A camera in a scene.  The picture is drawn from the active camera with the
// highest depth (the first such one when several tie).
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class Camera : public Behaviour {
    SB_TYPE(Camera, Behaviour)
public:
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;

    static Camera* main();  // null when no camera is active
    static void Bind(TypeBuilder<Camera>& t);
};

}  // namespace sb
