// Lets a collapsing building's shell sink into the ground: it slides down by `depth` metres
// over `seconds` of game time, slowly at first like a falling mass, and hides once it is
// under, so the rubble left behind takes over.
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class SinkIntoGround : public Behaviour {
    SB_TYPE(SinkIntoGround, Behaviour)
public:
    float depth = 1;
    float seconds = 1;

    void Start() override;
    void Update() override;

    static void Bind(TypeBuilder<SinkIntoGround>& t);

private:
    float startY_ = 0;
    float elapsed_ = 0;
};

}  // namespace sb
