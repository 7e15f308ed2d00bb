// Removes an effect object once its lifetime of game seconds has passed, so
// sparks, flashes and debris clear themselves (and wait while the game is paused).
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class SelfDestruct : public Behaviour {
    SB_TYPE(SelfDestruct, Behaviour)
public:
    float lifeTime = 0;
    float dieTime = 0;  // game time of removal, fixed when the effect starts

    void Start() override;
    void Update() override;

    static void Bind(TypeBuilder<SelfDestruct>& t);
};

}  // namespace sb
