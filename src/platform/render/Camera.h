// A camera in a scene.  The picture is drawn from the active camera with the
// highest depth (the first such one when several tie).
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class Camera : public Behaviour {
    SB_TYPE(Camera, Behaviour)
public:
    float fieldOfView = 60;  // vertical, in degrees
    // On a screen too narrow to show this much across (degrees; 0: no such floor), the view
    // opens up and down instead, so what stands beside the centre stays in the picture.
    float minHorizontalFieldOfView = 0;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;

    // The vertical field of view drawn on a screen of this width / height.
    float VerticalFieldOfView(float aspect) const;

    static Camera* main();  // null when no camera is active
    static void Bind(TypeBuilder<Camera>& t);
};

}  // namespace sb
