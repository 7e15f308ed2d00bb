// Position, rotation and scale of an object, local to its parent, with the
// world-space views the game reads.  Axes follow the game's convention:
// forward is +z, right is +x, up is +y; angles are in degrees.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <cstdint>
#include <string_view>
#include <vector>

namespace sb {

class GameObject;

enum class Space { World, Self };

// Quaternion from angles applied z, then x, then y (the game's Euler order).
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& rotation);  // each angle in [0, 360)

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    glm::vec3 LocalPosition() const { return localPosition_; }
    glm::quat LocalRotation() const { return localRotation_; }
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& r);
    void SetLocalScale(const glm::vec3& s);
    glm::vec3 LocalEulerAngles() const { return QuatToEuler(localRotation_); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& r);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& r);
    glm::vec3 EulerAngles() const { return QuatToEuler(Rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    void Translate(const glm::vec3& delta, Space space = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;
    glm::mat4 LocalToWorld() const;

    Transform* Parent() const { return parent_; }
    // Keeps the world pose when worldPositionStays, as re-parenting in a scene does.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;  // null when out of range
    const std::vector<Transform*>& Children() const { return children_; }
    Transform* Find(std::string_view childName) const;  // direct child by name
    Transform* Root();
    bool IsChildOf(const Transform& ancestor) const;

    // Bumped whenever this transform or one of its ancestors moves, so systems
    // that mirror poses (physics, drawing) can tell what changed.
    std::uint64_t MoveStamp() const;

    // Watched transforms tell the move listener of their channel when they (or
    // an ancestor) move, so a system mirroring poses looks only at what moved.
    // Each system has a channel of its own: a listener hears each transform
    // watched on its channel at most once per epoch of that channel.
    enum class MoveChannel { Physics, Drawing };
    static constexpr int kMoveChannels = 2;
    using MoveListener = void (*)(Transform& moved);
    // Returns the listener it replaces.
    static MoveListener SetMoveListener(MoveListener listener, MoveChannel channel = MoveChannel::Physics);
    static void NextMoveEpoch(MoveChannel channel = MoveChannel::Physics);
    void Watch(MoveChannel channel = MoveChannel::Physics);
    void Unwatch(MoveChannel channel = MoveChannel::Physics);

private:
    friend class Engine;
    void Moved();
    static constexpr unsigned kAllChannels = (1u << kMoveChannels) - 1;
    void NotifyWatched(unsigned channels);
    void AddWatchedBelow(const int (&counts)[kMoveChannels], int sign);

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1.0f};
    std::uint64_t stamp_ = 0;
    int watchers_[kMoveChannels] = {};  // watchers of this transform, per channel
    int watchedBelow_[kMoveChannels] = {};  // watchers on this transform and everything below it, per channel
    std::uint64_t notifiedEpoch_[kMoveChannels] = {};
    std::uint64_t walkedEpoch_[kMoveChannels] = {};  // the epoch this subtree was last walked in, per channel
};

}  // namespace sb
