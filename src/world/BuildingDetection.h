// Counts the blows a sturdy building takes from the gorilla's striking
// colliders; the smash hit-box only brings it down after enough of them.
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class BuildingDetection : public Behaviour {
    SB_TYPE(BuildingDetection, Behaviour)
public:
    int counter = 0;

    void OnCollisionEnter(const Collision& collision) override;

    static void Bind(TypeBuilder<BuildingDetection>& t);
};

}  // namespace sb
