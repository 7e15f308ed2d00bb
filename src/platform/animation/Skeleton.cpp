/*
 * Checks a list of bones and works out their bind matrices once, for skinning to reuse. Make is
 * the only way shown to fill a skeleton, so a filled one has its parents first and its names
 * unique.
 */
#include "platform/animation/Skeleton.h"

#include <glm/gtc/matrix_transform.hpp>

namespace sb::animation {

glm::mat4 ToMatrix(const BoneTransform& t) {
    // A point is turned about the bone's own origin first, then shifted.
    return glm::translate(glm::mat4(1.0f), t.position) * glm::mat4_cast(t.rotation);
}

Skeleton Skeleton::Make(std::vector<Bone> bones, std::string& error) {
    error.clear();
    if (bones.empty()) error = "a skeleton needs at least one bone";
    if (bones.size() > static_cast<size_t>(kMaxBones))
        error = std::to_string(bones.size()) + " bones, at most " + std::to_string(kMaxBones) + " fit a figure";
    for (size_t i = 0; i < bones.size() && error.empty(); ++i) {
        const Bone& b = bones[i];
        // Bone 0 must be the root, and each later bone needs a parent with a lower index.
        if (b.parent >= static_cast<int>(i) || b.parent < -1 || (i > 0 && b.parent < 0))
            error = "bone \"" + b.name + "\" must hang from a bone listed before it";
        for (size_t j = 0; j < i && error.empty(); ++j)
            if (bones[j].name == b.name) error = "bone \"" + b.name + "\" is named twice";
    }
    Skeleton s;
    if (!error.empty()) return s;
    s.bones_ = std::move(bones);
    for (const Bone& b : s.bones_) {
        const glm::mat4 local = ToMatrix(b.bind);
        // The parent's matrix is already in the list because of that order.
        s.bindWorld_.push_back(b.parent < 0 ? local : s.bindWorld_[static_cast<size_t>(b.parent)] * local);
        s.inverseBind_.push_back(glm::inverse(s.bindWorld_.back()));
    }
    return s;
}

int Skeleton::Find(std::string_view name) const {
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace sb::animation
