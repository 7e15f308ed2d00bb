// Shows an enemy's health bar above it in the level: the bar's mesh shrinks
// from the right as the bar image's fill amount falls.
#pragma once

#include "platform/engine/Binding.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"

namespace sb {

class HealthBarMesh : public Behaviour {
    SB_TYPE(HealthBarMesh, Behaviour)
public:
    Ref<Image> bar;
    Ref<MeshRenderer> mesh;
    float fullWidth = 1;

    void LateUpdate() override;

    static void Bind(TypeBuilder<HealthBarMesh>& t);
};

}  // namespace sb
