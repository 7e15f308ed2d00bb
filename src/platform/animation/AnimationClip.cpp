/*
 * Turns a clip and a moment into a pose, mixes two poses, and turns a pose into skinning matrices.
 * SampleClip starts each bone at its bind transform and lays the clip's tracks on top.
 * SkinMatrices then chains the local transforms from parent to child, which relies on the
 * skeleton's order.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace sb::animation {
namespace {

float ClipTime(const AnimationClip& clip, float time) {
    if (clip.duration <= 0) return 0;
    if (!clip.loop) return std::clamp(time, 0.0f, clip.duration);
    // fmod keeps the sign of the time: -0.25 in a 1 second clip gives -0.25, which the next line
    // turns into 0.75.
    const float wrapped = std::fmod(time, clip.duration);
    return wrapped < 0 ? wrapped + clip.duration : wrapped;
}

Keyframe SampleTrack(const std::vector<Keyframe>& keys, float time) {
    if (keys.empty()) return {};
    // Finds the first key later than the time, so the list must be sorted. Of two keys with equal
    // times the later one wins, which makes a sudden jump.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Keyframe& k) { return t < k.time; });
    if (after == keys.begin()) return keys.front();
    if (after == keys.end()) return keys.back();
    const Keyframe& a = *(after - 1);
    const Keyframe& b = *after;
    const float span = b.time - a.time;
    // With keys at 1 and 3 seconds, time 1.5 gives 0.25.
    const float f = span > 0 ? (time - a.time) / span : 1.0f;
    return {time, glm::slerp(a.rotation, b.rotation, f), glm::mix(a.offset, b.offset, f)};
}

}  // namespace

void SampleClip(const AnimationClip& clip, const Skeleton& skeleton, float time, Pose& pose) {
    pose.resize(static_cast<size_t>(skeleton.size()));
    for (int i = 0; i < skeleton.size(); ++i) pose[static_cast<size_t>(i)] = skeleton.bones()[static_cast<size_t>(i)].bind;
    const float at = ClipTime(clip, time);
    for (const BoneTrack& track : clip.tracks) {
        if (track.bone < 0 || track.bone >= skeleton.size()) continue;
        const Keyframe k = SampleTrack(track.keys, at);
        BoneTransform& bone = pose[static_cast<size_t>(track.bone)];
        bone.position += k.offset;
        // Multiplied on the right, so the key's turn acts within the bone's bind orientation.
        bone.rotation = bone.rotation * k.rotation;
    }
}

void BlendPose(Pose& from, const Pose& to, float weight) {
    const size_t n = std::min(from.size(), to.size());
    for (size_t i = 0; i < n; ++i) {
        from[i].position = glm::mix(from[i].position, to[i].position, weight);
        from[i].rotation = glm::slerp(from[i].rotation, to[i].rotation, weight);
    }
}

void SkinMatrices(const Skeleton& skeleton, const Pose& pose, std::vector<glm::mat4>& world,
                  std::vector<glm::mat4>& skin) {
    const size_t n = std::min(static_cast<size_t>(skeleton.size()), pose.size());
    world.resize(n);
    skin.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const glm::mat4 local = ToMatrix(pose[i]);
        const int parent = skeleton.bones()[i].parent;
        // The parent's matrix was already written in this pass, since its index is lower.
        world[i] = parent < 0 ? local : world[static_cast<size_t>(parent)] * local;
        skin[i] = world[i] * skeleton.inverseBind()[i];
    }
}

}  // namespace sb::animation
