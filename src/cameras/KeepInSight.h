// The camera never loses what it follows: whatever stands between the camera and the target
// (a building, a prop, a car) is drawn see-through, dotted with its outline solid, while it
// hides the target, and comes back a moment after it no longer does.  The camera's own
// following is left alone.  Rays from the camera to three points up the target's body find
// what is in the way; only drawing changes.  One component on the camera.
#pragma once

#include <vector>

#include "platform/engine/Binding.h"
#include "platform/render/MeshRenderer.h"

namespace sb {

class KeepInSight : public Behaviour {
    SB_TYPE(KeepInSight, Behaviour)
public:
    Ref<GameObject> target;   // what the camera must not lose (the gorilla), from its foot
    float low = 1.0f;         // metres over its foot: the lowest point kept in sight, and the highest;
    float high = 4.0f;        // the middle between them too
    float lingerSeconds = 0.25f;  // see-through this long after it stops hiding, against flicker

    int seeThrough = 0;  // meshes drawn see-through now (scripts read it)

    void LateUpdate() override;
    void OnDisable() override;

    static void Bind(TypeBuilder<KeepInSight>& t);

private:
    struct Shown {
        Ref<MeshRenderer> mesh;
        float left = 0;
    };
    void FindWhatHides(const GameObject& followed);
    void MarkSeeThrough(GameObject& hiding);
    void Forget(Shown& shown);

    std::vector<Shown> shown_;
    std::vector<MeshRenderer*> meshesScratch_;
};

}  // namespace sb
