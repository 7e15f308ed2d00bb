/*
 * Keeps the time of the playing clip and of the one fading out, and blends their poses by how much
 * of the fade has run. Advance moves both times and reports events from the new clip only; Sample
 * changes no times. Clips are held by pointer, so they must outlive their use here.
 */
#include "platform/animation/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sb::animation {
namespace {

// Events of `clip` with a time in (from, to], times counted from its start without wrapping.
void EventsBetween(const AnimationClip& clip, float from, float to, std::vector<const ClipEvent*>& reached) {
    if (!clip.loop || clip.duration <= 0) {
        for (const ClipEvent& e : clip.events)
            if (e.time > from && e.time <= to) reached.push_back(&e);
        return;
    }
    // A step longer than the clip reaches each event once, not once per lap skipped.
    from = std::max(from, to - clip.duration);
    // Starts at the lap holding the earlier time. In a 2 second clip, a step from 1.5 to 2.7 tries
    // an event at 0.5 as 0.5 and then as 2.5, and reports the second.
    const float firstLap = std::floor(std::max(from, 0.0f) / clip.duration);
    for (float lap = firstLap; lap * clip.duration <= to; lap += 1) {
        for (const ClipEvent& e : clip.events) {
            const float at = lap * clip.duration + e.time;
            if (at > from && at <= to) reached.push_back(&e);
        }
    }
}

}  // namespace

void ClipPlayer::Play(const AnimationClip* clip) {
    clip_ = clip;
    time_ = 0;
    started_ = false;
    fading_ = nullptr;
    fadeLeft_ = fadeLength_ = 0;
}

void ClipPlayer::CrossFade(const AnimationClip* clip, float seconds) {
    if (clip == clip_ && clip && clip->loop) return;
    if (!clip_ || seconds <= 0) return Play(clip);
    // A fade already running is dropped here: its outgoing clip gives way to the one that was
    // playing.
    fading_ = clip_;
    fadingTime_ = time_;
    fadeLength_ = fadeLeft_ = seconds;
    clip_ = clip;
    time_ = 0;
    started_ = false;
}

void ClipPlayer::Advance(float seconds, std::vector<const ClipEvent*>& reached) {
    if (!clip_) return;
    seconds = std::max(seconds, 0.0f);
    // The range leaves out its lower end, so a first step from 0 would miss an event at time 0.
    const float from = started_ ? time_ : -std::numeric_limits<float>::infinity();
    started_ = true;
    // Left unwrapped for looping clips, as EventsBetween counts laps from it; SampleClip wraps it.
    time_ += seconds;
    EventsBetween(*clip_, from, time_, reached);
    if (fading_) {
        fadingTime_ += seconds;
        fadeLeft_ -= seconds;
        if (fadeLeft_ <= 0) fading_ = nullptr;
    }
}

float ClipPlayer::FadeWeight() const {
    if (!fading_ || fadeLength_ <= 0) return 1;
    return std::clamp(1.0f - fadeLeft_ / fadeLength_, 0.0f, 1.0f);
}

void ClipPlayer::Sample(const Skeleton& skeleton, Pose& pose) {
    if (!clip_) {
        pose.resize(static_cast<size_t>(skeleton.size()));
        for (size_t i = 0; i < pose.size(); ++i) pose[i] = skeleton.bones()[i].bind;
        return;
    }
    SampleClip(*clip_, skeleton, time_, pose);
    if (!fading_) return;
    SampleClip(*fading_, skeleton, fadingTime_, fadingPose_);
    // Blends from the old pose towards the new one, then swaps, so both buffers are kept for the
    // next call.
    BlendPose(fadingPose_, pose, FadeWeight());
    pose.swap(fadingPose_);
}

}  // namespace sb::animation
