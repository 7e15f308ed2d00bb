// Clip animation: one clip at a time, with an optional cross-fade from the last one.
#include "platform/packages/ClipAnimation.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace sb {

SB_REGISTER(ClipAnimation)

void ClipAnimation::Bind(TypeBuilder<ClipAnimation>& t) {
    t.SB_FIELD(clip).SB_FIELD(clipTime);
}

void ClipAnimation::Play(std::string_view name) {
    clip = name;
    clipTime = 0;
    fadingOut.clear();
    fadeLeft = fadeLength_ = 0;
}

void ClipAnimation::CrossFade(std::string_view name, float fadeSeconds) {
    if (clip == name) return;  // already playing: keep its place in the clip
    if (fadeSeconds <= 0 || clip.empty()) {
        Play(name);
        return;
    }
    fadingOut = clip;
    clip = name;
    clipTime = 0;
    fadeLeft = fadeLength_ = fadeSeconds;
}

float ClipAnimation::FadeWeight() const { return fadeLength_ > 0 ? 1.0f - fadeLeft / fadeLength_ : 1.0f; }

void ClipAnimation::Update() {
    const float dt = Time::deltaTime();
    clipTime += dt;
    if (fadeLeft <= 0) return;
    fadeLeft = std::max(0.0f, fadeLeft - dt);
    if (fadeLeft == 0) {
        fadingOut.clear();
        fadeLength_ = 0;
    }
}

}  // namespace sb
