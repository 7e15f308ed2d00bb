// Fills an image from empty to full over a few seconds of game time, starting
// again each time its object is shown: the cooldown ring of a button.
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class FillOverTime : public Behaviour {
    SB_TYPE(FillOverTime, Behaviour)
public:
    float duration = 1;  // game seconds from empty to full

    void OnEnable() override;
    void Update() override;

    static void Bind(TypeBuilder<FillOverTime>& t);

private:
    float elapsed_ = 0;
};

}  // namespace sb
