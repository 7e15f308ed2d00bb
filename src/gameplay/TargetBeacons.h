// A beacon over every target still standing, seen from anywhere in the
// level: a column of light rising from the target to a diamond high above it,
// with the distance beneath the diamond.  Drawn as screen elements over the
// city, so buildings never hide it; nearer targets shine brighter.  One
// component on a screen-filling HUD element, using the level's camera.
#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace sb {

class TargetBeacons : public Behaviour {
    SB_TYPE(TargetBeacons, Behaviour)
public:
    Ref<Camera> camera;
    Ref<GameObject> measuredFrom;  // distances and fading from here (the gorilla); the camera when unset
    Ref<RectTransform> keepClearOf;  // a panel no beacon draws over (the minimap): columns stop below it
    float height = 22;          // metres from the target's base to the diamond
    float brightWithin = 15;    // metres: full strength this near
    float faintBeyond = 120;    // metres: faintest this far and beyond
    float faintestAlpha = 0.35f;
    glm::vec4 colour{1, 0.82f, 0.2f, 1};

    int shown = 0;  // beacons on screen now (scripts read it)

    void LateUpdate() override;

    static void Bind(TypeBuilder<TargetBeacons>& t);

private:
    struct Beacon {
        Ref<GameObject> column, diamond, distance;
    };
    Beacon& BeaconAt(size_t index);
    void HideFrom(size_t index);

    std::vector<Beacon> pool_;
};

}  // namespace sb
