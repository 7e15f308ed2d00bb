/*
 * Restyles the clock label each frame from the level's remaining time. Start saves the label's own
 * look, and Update either restores it or pulses around it.
 */
#include "gameplay/ClockAlarm.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "gameplay/InGameUIManager.h"
#include "platform/engine/Time.h"

namespace sb {

SB_REGISTER(ClockAlarm)

void ClockAlarm::Bind(TypeBuilder<ClockAlarm>& t) {
    t.SB_FIELD(label)
        .SB_FIELD(warnBelow)
        .SB_FIELD(pulsesPerSecond)
        .SB_FIELD(alarming);
}

void ClockAlarm::Start() {
    if (Text* text = label.Get()) {
        calmColour = text->color;
        calmSize_ = text->fontSize;
    }
}

void ClockAlarm::Update() {
    Text* text = label.Get();
    const InGameUIManager* level = InGameUIManager::Instance();
    if (!text || !level) return;
    // Decided afresh each frame, so the alarm ends if time is added. Exactly warnBelow seconds is
    // still calm.
    alarming = level->TimeValue < warnBelow;
    if (!alarming) {
        text->color = calmColour;
        text->fontSize = calmSize_;
        return;
    }
    // Pulses in real time, so the warning keeps beating while the game is halted at zero.
    const float beat = 0.5f + 0.5f * std::cos(Time::unscaledTime() * pulsesPerSecond * glm::two_pi<float>());
    text->color = alarmColour;
    // The beat runs from 0 to 1, so the alpha swings between 0.45 and 1, replacing the alarm
    // colour's own.
    text->color.a = 0.45f + 0.55f * beat;
    // Scaled from the saved size so that growth never accumulates: 24 swings up to 26.88.
    text->fontSize = calmSize_ * (1 + 0.12f * beat);
}

}  // namespace sb
