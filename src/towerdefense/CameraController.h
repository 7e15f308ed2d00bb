// The tower-defence overhead camera: pans with W A S D or with the pointer at
// a screen edge, zooms with the scroll wheel between two heights, and stops
// for good once the level is over.
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class CameraController : public Behaviour {
    SB_TYPE(CameraController, Behaviour)
public:
    // The scroll wheel's movement in a frame, read as this named axis.
    static constexpr const char* kScrollAxis = "Mouse ScrollWheel";

    float panSpeed = 30;
    float panBorderThickness = 10;
    float scrollSpeed = 5;
    float minY = 10;
    float maxY = 80;

    void Update() override;

    static void Bind(TypeBuilder<CameraController>& t);

private:
    void Pan();
    void Zoom();
};

}  // namespace sb
