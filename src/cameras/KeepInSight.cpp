/*
 * Each LateUpdate counts down the meshes that are already see-through, casts rays from the camera
 * to three heights on the target, and marks the meshes of whatever the rays strike before the
 * target itself. A mark refills a mesh's time, so the mesh stays see-through while rays keep
 * striking it and for lingerSeconds afterwards. shown_ carries that state from frame to frame.
 */
#include "cameras/KeepInSight.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/physics/PhysicsQueries.h"

namespace sb {

SB_REGISTER(KeepInSight)

namespace {

constexpr int kMostInTheWay = 4;     // things passed through along one ray before it gives up
constexpr float kStepPast = 0.05f;   // metres beyond a hit where the next cast starts

const Transform& Root(const Transform& t) {
    const Transform* at = &t;
    while (at->Parent()) at = at->Parent();
    return *at;
}

}  // namespace

void KeepInSight::Bind(TypeBuilder<KeepInSight>& t) {
    t.SB_FIELD(target).SB_FIELD(low).SB_FIELD(high).SB_FIELD(lingerSeconds).SB_FIELD(seeThrough);
}

void KeepInSight::LateUpdate() {
    const float dt = Time::deltaTime();
    // Time comes off before the rays refill it, so a mesh struck this frame ends it with the full
    // lingerSeconds.
    for (Shown& s : shown_) s.left -= dt;
    if (const GameObject* followed = target.Get()) FindWhatHides(*followed);
    // The flag is cleared before the entry is erased, because shown_ is the record of which meshes
    // need restoring.
    for (Shown& s : shown_)
        if (s.left <= 0) Forget(s);
    std::erase_if(shown_, [](const Shown& s) { return !s.mesh || s.left <= 0; });
    seeThrough = static_cast<int>(shown_.size());
}

void KeepInSight::OnDisable() {
    for (Shown& s : shown_) Forget(s);
    shown_.clear();
    seeThrough = 0;
}

void KeepInSight::FindWhatHides(const GameObject& followed) {
    const glm::vec3 eye = transform().Position();
    const glm::vec3 foot = followed.transform().Position();
    const Transform& followedRoot = Root(followed.transform());
    for (const float up : {low, (low + high) / 2, high}) {
        const glm::vec3 point = foot + glm::vec3(0, up, 0);
        const glm::vec3 toPoint = point - eye;
        const float length = glm::length(toPoint);
        if (length < 1e-3f) continue;
        const glm::vec3 direction = toPoint / length;
        glm::vec3 from = eye;
        float left = length;
        // A hit 3 m along a 10 m ray makes the next cast start at 3.05 m with 6.95 m left, so it
        // does not strike the same surface again.
        for (int passed = 0; passed < kMostInTheWay && left > 0; ++passed) {
            RaycastHit hit;
            if (!Physics::Raycast(from, direction, hit, left)) break;
            GameObject* hiding = hit.gameObject();
            // Sharing the topmost parent means the ray reached the target's own body, which must
            // not be marked.
            if (!hiding || &Root(hiding->transform()) == &followedRoot) break;  // reached what it follows
            MarkSeeThrough(*hiding);
            const float step = hit.distance + kStepPast;
            from += direction * step;
            left -= step;
        }
    }
}

// The thing struck and its parts go see-through: a launcher with its tube, a turret with its gun.
void KeepInSight::MarkSeeThrough(GameObject& hiding) {
    hiding.GetComponentsInChildren(meshesScratch_, false);
    for (MeshRenderer* mesh : meshesScratch_) {
        auto known = std::find_if(shown_.begin(), shown_.end(), [&](const Shown& s) { return s.mesh.Get() == mesh; });
        if (known == shown_.end()) {
            shown_.push_back({mesh, 0});
            known = shown_.end() - 1;
        }
        known->left = lingerSeconds;
        mesh->seeThrough = true;
    }
}

void KeepInSight::Forget(Shown& shown) {
    if (MeshRenderer* mesh = shown.mesh.Get()) mesh->seeThrough = false;
}

}  // namespace sb
