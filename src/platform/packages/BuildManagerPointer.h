// The build-manager kit's pointer in the level: every frame it looks through
// the main camera at what lies under the pointer and tells that object's
// components when the pointer enters it, leaves it and presses on it, as the
// screen elements are told.  Tiles need a collider to be found.
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class BuildPointer : public Behaviour {
    SB_TYPE(BuildPointer, Behaviour)
public:
    float maxDistance = 1000;

    void Update() override;
    void OnDisable() override;

    GameObject* Hovered() const { return hovered_.Get(); }

    static void Bind(TypeBuilder<BuildPointer>& t);

private:
    GameObject* ObjectUnderPointer() const;

    Ref<GameObject> hovered_;
};

}  // namespace sb
