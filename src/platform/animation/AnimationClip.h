// One clip of a figure's movement: keyframes per bone (turns, and moves of the bone off its
// bind place), how long it runs, whether it loops, and named events on its frames (a foot
// down, the blow landing).  Sampling it gives a pose: each bone's place in its parent.
#pragma once

#include "platform/animation/Skeleton.h"

#include <string>
#include <vector>

namespace sb::animation {

struct Keyframe {
    float time = 0;
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // on top of the bone's bind turn
    glm::vec3 offset{0.0f};                       // added to the bone's bind place
};

struct BoneTrack {
    int bone = 0;
    std::vector<Keyframe> keys;  // in time order
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

struct AnimationClip {
    std::string name;
    float duration = 1;
    bool loop = true;
    std::vector<BoneTrack> tracks;
    std::vector<ClipEvent> events;  // in time order
};

using Pose = std::vector<BoneTransform>;  // one per bone of the skeleton

// The clip at `time` seconds (wrapped when it loops, held at its end when not) into `pose`,
// which is resized to the skeleton; bones without a track keep their bind pose.
void SampleClip(const AnimationClip& clip, const Skeleton& skeleton, float time, Pose& pose);

// `from` blended towards `to` by `weight` (0 all `from`, 1 all `to`), into `from`.
void BlendPose(Pose& from, const Pose& to, float weight);

// The matrices that carry the bind pose's vertices to `pose`, in the figure's space: what
// the vertex shader's palette holds.  `world` is working space, resized as needed.
void SkinMatrices(const Skeleton& skeleton, const Pose& pose, std::vector<glm::mat4>& world,
                  std::vector<glm::mat4>& skin);

}  // namespace sb::animation
