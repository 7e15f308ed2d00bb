#include "world/SimulationDetail.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "common/Tags.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"

namespace sb {
namespace {

// A car's own size, so one whose middle is just outside the view while its
// nose is inside still counts as seen.
constexpr float kSeenMargin = 5;

struct Viewpoints {
    std::uint64_t frame = std::numeric_limits<std::uint64_t>::max();
    Ref<GameObject> gorilla;
    Ref<Camera> camera;
    bool hadGorilla = false;
    bool hadCamera = false;
    glm::vec3 gorillaAt{0};
    glm::vec3 eye{0};
    glm::vec3 forward{0, 0, 1};
    float cosHalfView = -1;  // of the cone round the forward axis that holds the whole picture
    float sight = 0;         // nothing beyond the far plane is drawn
};

// Half the angle across the picture's diagonal at the widest screen, so every
// corner of any screen lies inside the cone.
float CosHalfView(const Camera& camera) {
    const float halfHeight = std::tan(glm::radians(camera.fieldOfView) / 2);
    const float halfDiagonal = halfHeight * std::sqrt(1 + SimulationDetail::kWidestAspect * SimulationDetail::kWidestAspect);
    return std::cos(std::atan(halfDiagonal));
}

// Once a frame, and again at once when what was found has gone (the world
// was reset or the level changed), so no answer rests on a removed object.
// Finding neither is not kept: a world just reset may be on the same frame
// number and have both a moment later.
const Viewpoints& Current() {
    static Viewpoints seen;
    const bool lost = (seen.hadGorilla && !seen.gorilla) || (seen.hadCamera && !seen.camera);
    const bool none = !seen.hadGorilla && !seen.hadCamera;
    if (seen.frame == Time::frameCount() && !lost && !none) return seen;
    seen.frame = Time::frameCount();
    seen.gorilla = FindWithTag(Tags::kPlayer);
    seen.camera = Camera::main();
    seen.hadGorilla = static_cast<bool>(seen.gorilla);
    seen.hadCamera = static_cast<bool>(seen.camera);
    if (const GameObject* gorilla = seen.gorilla.Get()) seen.gorillaAt = gorilla->transform().Position();
    if (const Camera* camera = seen.camera.Get()) {
        seen.eye = camera->transform().Position();
        seen.forward = camera->transform().Forward();
        seen.cosHalfView = CosHalfView(*camera);
        seen.sight = camera->farClipPlane + kSeenMargin;
    }
    return seen;
}

bool InView(const Viewpoints& from, const glm::vec3& position) {
    const glm::vec3 towards = position - from.eye;
    const float distance = glm::length(towards);
    if (distance > from.sight) return false;
    // Widening the cone by the margin at this distance keeps a car's near edge in.
    const float along = glm::dot(towards, from.forward) + kSeenMargin;
    return along >= distance * from.cosHalfView;
}

}  // namespace

bool SimulationDetail::IsFar(const glm::vec3& position, float distance) {
    const Viewpoints& from = Current();
    const GameObject* gorilla = from.gorilla.Get();
    const Camera* camera = from.camera.Get();
    if (!gorilla && !camera) return false;
    const float beyond = distance * distance;
    if (gorilla && glm::dot(position - from.gorillaAt, position - from.gorillaAt) <= beyond) return false;
    if (camera && (glm::dot(position - from.eye, position - from.eye) <= beyond || InView(from, position)))
        return false;
    return true;
}

}  // namespace sb
