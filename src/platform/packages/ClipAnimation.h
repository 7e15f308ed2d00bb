// Clip animation: plays or cross-fades named clips ("WalkNew", "RunNew",
// "DieNew"); the current clip is readable for drawing and tests.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Binding.h"

namespace sb {

class ClipAnimation : public Behaviour {
    SB_TYPE(ClipAnimation, Behaviour)
public:
    std::string clip;       // playing now
    float clipTime = 0;
    std::string fadingOut;  // the clip a cross-fade is leaving, while it fades
    float fadeLeft = 0;     // seconds of the cross-fade still to run
    void Play(std::string_view name);
    void CrossFade(std::string_view name, float fadeSeconds = 0.3f);
    float FadeWeight() const;  // 0 at the start of a cross-fade, 1 once the new clip has taken over
    void Update() override;
    static void Bind(TypeBuilder<ClipAnimation>& t);

private:
    float fadeLength_ = 0;
};

}  // namespace sb
