// Plays a figure's clips: one at a time, or cross-fading from the last over a set time, and
// hands on the events of the frames it passes.
#pragma once

#include "platform/animation/AnimationClip.h"

#include <vector>

namespace sb::animation {

class ClipPlayer {
public:
    // Starts `clip` from its beginning at once (nothing fades); a null clip stops.
    void Play(const AnimationClip* clip);
    // Starts `clip` while the one playing fades out over `seconds`; at once when nothing is
    // playing or `seconds` is not above zero.  The clip already playing runs on if it loops
    // (a walk asked for again) and starts over from where it was if not (a second blow).
    void CrossFade(const AnimationClip* clip, float seconds);
    // Moves on by `seconds`; appends the events of the playing clip whose time was reached
    // (each once per pass; a looping clip's come round again).
    void Advance(float seconds, std::vector<const ClipEvent*>& reached);
    // The pose now, blended while a cross-fade runs.
    void Sample(const Skeleton& skeleton, Pose& pose);

    const AnimationClip* clip() const { return clip_; }
    float time() const { return time_; }
    const AnimationClip* fadingOut() const { return fading_; }
    // 0 as a cross-fade starts, 1 once the new clip has taken over.
    float FadeWeight() const;

private:
    const AnimationClip* clip_ = nullptr;
    float time_ = 0;
    bool started_ = false;  // events at the clip's very start are reached by the first step
    const AnimationClip* fading_ = nullptr;
    float fadingTime_ = 0;
    float fadeLength_ = 0;
    float fadeLeft_ = 0;
    Pose fadingPose_;
};

}  // namespace sb::animation
