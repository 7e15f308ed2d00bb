// The window's stand-in for a rewarded video: a dark screen over everything
// with a countdown and a skip button.  It takes every press while it plays,
// so the button that asked for the video cannot be pressed again; when the
// countdown runs out the video ends as the ad service planned, a skip ends it
// skipped.  Headless runs keep the services' next-frame endings.
#pragma once

#include <functional>

#include "platform/engine/Binding.h"
#include "platform/packages/AdSimulation.h"

namespace sb {

class Text;

class VideoOverlay : public Behaviour {
    SB_TYPE(VideoOverlay, Behaviour)
public:
    static constexpr float kLength = 5;  // seconds of real time a video plays

    // Makes shown videos play on an overlay from now on.
    static void Install();

    void Update() override;
    void Skip();

    static void Bind(TypeBuilder<VideoOverlay>& t);

private:
    static void Present(AdSimulation::Outcome planned, std::function<void(AdSimulation::Outcome)> end);
    void End(AdSimulation::Outcome outcome);
    void ShowCountdown();

    AdSimulation::Outcome planned_ = AdSimulation::Outcome::Finished;
    std::function<void(AdSimulation::Outcome)> end_;
    float left_ = kLength;
    Ref<Text> countdown_;
};

}  // namespace sb
