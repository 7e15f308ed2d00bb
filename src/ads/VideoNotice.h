// A rewarded video that pays nothing says so: a short notice over the screen ("Video
// skipped — no reward"), so a player who skipped or whose video failed does not wait for
// coins that will not come.  It fades after a few seconds of real time (it shows over a
// paused level too) and takes no presses.
#pragma once

#include <string>

#include "platform/engine/Binding.h"
#include "platform/ui/Text.h"

namespace sb {

class VideoNotice : public Behaviour {
    SB_TYPE(VideoNotice, Behaviour)
public:
    static constexpr const char* kSkipped = "Video skipped \u2014 no reward";
    static constexpr const char* kFailed = "Video failed \u2014 no reward";
    static constexpr float kSeconds = 2.5f;

    // Shows the notice, in place of one still showing.
    static void Show(const std::string& text);

    void Update() override;

    static void Bind(TypeBuilder<VideoNotice>& t);

private:
    float left_ = kSeconds;
    Ref<Text> label_;
};

}  // namespace sb
