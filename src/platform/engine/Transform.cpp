/*
 * Stores position, rotation and scale relative to the parent, and works out world values by
 * walking the parent chain on each call. World setters convert to local values and go through the
 * local setters, which end in Moved. Moved stamps the transform and reports watched transforms in
 * its subtree to the channel's listener. To find them cheaply, every ancestor carries a count of
 * the watchers beneath it, which Watch, Unwatch and SetParent must keep in step.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace sb {
namespace {
// Shared by all transforms, so stamps can be compared between them and the larger one is the later
// move.
std::uint64_t moveCounter = 0;
// Epochs start at 1 because 0 is the cleared mark in AddWatchedBelow. A further channel needs its
// own 1 here, or it would start at 0.
std::uint64_t moveEpoch[Transform::kMoveChannels] = {1, 1};
Transform::MoveListener moveListener[Transform::kMoveChannels] = {};

int Index(Transform::MoveChannel channel) { return static_cast<int>(channel); }

float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -90 becomes 270 after the correction. Values within
    // 0.0001 of a full turn become 0, so a rounding error just below zero does not read as almost
    // 360.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0;
    return d;
}
}  // namespace

glm::quat EulerToQuat(const glm::vec3& degrees) {
    // The rightmost turn applies first: z, then x, then y.
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 QuatToEuler(const glm::quat& q) {
    // Inverse of EulerToQuat (R = Ry * Rx * Rz).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // GLM indexes by column first, and this element is minus the sine of x. The clamp stops a
    // rounding error past 1 from making asin return NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);  // row 1, column 2
    const float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Beyond about 89.2 degrees of pitch, y and z turn about nearly the same axis and cannot
        // be told apart, so y takes the whole turn: (90, 30, 10) reads back as about (90, 20, 0),
        // which is the same rotation.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

void Transform::Moved() {
    // Children are not stamped; MoveStamp finds a parent's move by looking upwards.
    stamp_ = ++moveCounter;
    if (std::any_of(std::begin(watchedBelow_), std::end(watchedBelow_), [](int n) { return n > 0; }))
        NotifyWatched(kAllChannels);
}

// A subtree is walked only in the channels that have watchers in it, and once a subtree has
// been walked in a channel's epoch every watcher in it has heard (each hears at most once an
// epoch), so later moves in that epoch leave it alone: far traffic, which only drawing
// watches, costs one walk of a car's parts per drawn frame, not one per step.  A transform
// that starts watching, or joins a parent, clears the marks above it.
void Transform::NotifyWatched(unsigned channels) {
    unsigned walk = 0;
    for (int c = 0; c < kMoveChannels; ++c)
        if ((channels & (1u << c)) && watchedBelow_[c] > 0 && moveListener[c] && walkedEpoch_[c] != moveEpoch[c])
            walk |= 1u << c;
    if (walk == 0) return;
    for (int c = 0; c < kMoveChannels; ++c) {
        if (!(walk & (1u << c))) continue;
        // Marked before the listener is called, so a listener that moves this transform does not
        // start the same walk again.
        walkedEpoch_[c] = moveEpoch[c];
        // Kept apart from the walk mark, because a new watcher clears that one and causes a second
        // walk in the same epoch; those already told are then passed over.
        if (watchers_[c] > 0 && notifiedEpoch_[c] != moveEpoch[c]) {
            notifiedEpoch_[c] = moveEpoch[c];
            moveListener[c](*this);
        }
    }
    for (Transform* child : children_) child->NotifyWatched(walk);
}

Transform::MoveListener Transform::SetMoveListener(MoveListener listener, MoveChannel channel) {
    // Returns the previous listener so the caller can put it back; a null listener turns the
    // channel's walks off.
    return std::exchange(moveListener[Index(channel)], listener);
}
void Transform::NextMoveEpoch(MoveChannel channel) { ++moveEpoch[Index(channel)]; }

void Transform::Watch(MoveChannel channel) {
    // Watches are counted, so each needs its own Unwatch.
    ++watchers_[Index(channel)];
    int one[kMoveChannels] = {};
    one[Index(channel)] = 1;
    AddWatchedBelow(one, 1);
}

void Transform::Unwatch(MoveChannel channel) {
    int& watchers = watchers_[Index(channel)];
    // A surplus Unwatch is ignored; otherwise the counts in all ancestors would go wrong too.
    if (watchers == 0) return;
    --watchers;
    int one[kMoveChannels] = {};
    one[Index(channel)] = 1;
    AddWatchedBelow(one, -1);
}

void Transform::AddWatchedBelow(const int (&counts)[kMoveChannels], int sign) {
    // Starts at this transform, so watchedBelow_ includes its own watchers as well as those of its
    // children's subtrees.
    for (Transform* t = this; t; t = t->parent_)
        for (int c = 0; c < kMoveChannels; ++c) {
            t->watchedBelow_[c] += sign * counts[c];
            // If a parent was walked in epoch 7 and a child then starts watching, the parent's
            // next move in epoch 7 would skip the child without this. Removing watchers needs no
            // new walk.
            if (sign > 0 && counts[c] > 0) t->walkedEpoch_[c] = 0;
        }
}

std::uint64_t Transform::MoveStamp() const {
    std::uint64_t s = stamp_;
    // The latest move in the chain counts: a child stamped 5 under a parent stamped 9 gives 9.
    for (const Transform* p = parent_; p; p = p->parent_) s = std::max(s, p->stamp_);
    return s;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    Moved();
}
void Transform::SetLocalRotation(const glm::quat& r) {
    // Normalized on every set, so rounding errors from repeated turns do not build up.
    localRotation_ = glm::normalize(r);
    Moved();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    Moved();
}

glm::mat4 Transform::LocalToWorld() const {
    // Scale applies first, then rotation, then position, the same order as in TransformPoint.
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    return parent_ ? parent_->LocalToWorld() * local : local;
}

glm::vec3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::LossyScale() const {
    // Multiplies axis by axis and ignores rotation, so it is only approximate for a turned child
    // under an unevenly scaled parent.
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const glm::quat& r) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * r : r);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
    SetPosition(p);
    SetRotation(r);
}

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

void Transform::Translate(const glm::vec3& delta, Space space) {
    SetPosition(Position() + (space == Space::Self ? Rotation() * delta : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat turn = EulerToQuat(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) SetLocalRotation(localRotation_ * turn);
    else SetRotation(turn * Rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - Position();
    // A target at the object's own position gives no direction, so the rotation is kept.
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    // An up vector parallel to the view direction fixes no roll. Looking straight up with +y as up
    // therefore uses +z instead.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
    // Forward is +z: a left-handed look rotation.
    SetRotation(glm::quatLookAtLH(dir, up));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    glm::vec3 p = localRotation_ * (local * localScale_) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    // Undoes TransformPoint from the outside in: ancestors first, then position, rotation and
    // scale. An axis scaled to zero has lost its coordinate and gives 0, not infinity.
    glm::vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    glm::vec3 unrotated = glm::inverse(localRotation_) * (p - localPosition_);
    auto safeDiv = [](float a, float b) { return std::abs(b) < 1e-12f ? 0.0f : a / b; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return Rotation() * local; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(Rotation()) * world;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Joining itself or one of its descendants would close a loop, and every walk up the parents
    // would then run forever.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // World values are read before the links change, since they depend on the old parent.
    const glm::vec3 worldPos = Position();
    const glm::quat worldRot = Rotation();
    const glm::vec3 worldScale = LossyScale();
    if (parent_) {
        std::erase(parent_->children_, this);
        // The counts of the whole subtree leave the old ancestors here and join the new ones
        // below.
        parent_->AddWatchedBelow(watchedBelow_, -1);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        parent_->AddWatchedBelow(watchedBelow_, 1);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 ps = parent_ ? parent_->LossyScale() : glm::vec3(1);
        // A world scale of 2 under a parent scale of 4 becomes 0.5. Where the parent's scale is
        // zero the world value is kept as the local one.
        auto safeDiv = [](float a, float b) { return std::abs(b) < 1e-12f ? a : a / b; };
        SetLocalScale({safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
    }
    // Needed even when the local values stay the same: the new parent places the object elsewhere,
    // and its chain may carry older stamps than the last one.
    Moved();
    if (!owner_.IsBeingDestroyed()) Engine::Get().OnActivationChanged(owner_);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view childName) const {
    // Searches direct children only; among equal names the first in child order is returned.
    for (Transform* c : children_)
        if (c->gameObject().name() == childName) return c;
    return nullptr;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at the transform itself, so it counts as its own child.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace sb
