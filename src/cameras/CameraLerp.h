// The creature page's camera: one placed stand per creature, and every frame
// the camera glides a part of the remaining way toward the stand of the
// creature being browsed, never snapping; a new stand redirects the glide.
#pragma once

#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/Instance.h"

namespace sb {

class CameraLerp : public Behaviour {
    SB_TYPE(CameraLerp, Behaviour)
public:
    static inline InstanceSlot<CameraLerp> instance;
    static CameraLerp* Instance() { return instance.Get(); }
    static void SetInstance(CameraLerp* rig) { instance.Set(rig); }

    std::vector<Ref<GameObject>> Boat_CamPos;  // stand of creature i at i
    Ref<GameObject> camPos;                    // the stand being glided to

    void Start() override;
    void Update() override;

    void At_FirstTruck(int pos);
    void HandCamera();

    static void Bind(TypeBuilder<CameraLerp>& t);
};

}  // namespace sb
