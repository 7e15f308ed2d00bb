// The level clock's warning: in its last seconds the clock label turns red and
// pulses, so a player sees time running out without reading the digits.
#pragma once

#include <glm/vec4.hpp>

#include "platform/engine/Binding.h"
#include "platform/ui/Text.h"

namespace sb {

class ClockAlarm : public Behaviour {
    SB_TYPE(ClockAlarm, Behaviour)
public:
    Ref<Text> label;                   // the clock label
    float warnBelow = 10;              // seconds left
    float pulsesPerSecond = 2;
    glm::vec4 calmColour{1, 1, 1, 1};
    glm::vec4 alarmColour{1, 0.2f, 0.15f, 1};

    bool alarming = false;  // read by scripts

    void Start() override;
    void Update() override;

    static void Bind(TypeBuilder<ClockAlarm>& t);

private:
    float calmSize_ = 24;
};

}  // namespace sb
