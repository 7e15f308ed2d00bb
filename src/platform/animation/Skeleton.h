// A figure's skeleton: named bones, each placed in its parent's space in the bind pose (the
// pose the mesh was made in).  Parents come before their children, so one pass from the
// front finds every bone's place in the figure.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace sb::animation {

// A bone's place relative to its parent: moved, then turned.
struct BoneTransform {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

glm::mat4 ToMatrix(const BoneTransform& t);

struct Bone {
    std::string name;
    int parent = -1;  // -1 for the root
    BoneTransform bind;
};

// Bones a skinned figure may have: the vertex shader's palette holds this many matrices.
inline constexpr int kMaxBones = 32;

class Skeleton {
public:
    Skeleton() = default;
    // Fails (empty `error`) on an empty list, more than kMaxBones, a parent that is not an
    // earlier bone, or a name used twice; the skeleton is then left empty.
    static Skeleton Make(std::vector<Bone> bones, std::string& error);

    const std::vector<Bone>& bones() const { return bones_; }
    int size() const { return static_cast<int>(bones_.size()); }
    int Find(std::string_view name) const;  // -1 when there is no such bone
    // Where each bone sits in the figure's space in the bind pose.
    const std::vector<glm::mat4>& bindWorld() const { return bindWorld_; }
    const std::vector<glm::mat4>& inverseBind() const { return inverseBind_; }

private:
    std::vector<Bone> bones_;
    std::vector<glm::mat4> bindWorld_;
    std::vector<glm::mat4> inverseBind_;
};

}  // namespace sb::animation
