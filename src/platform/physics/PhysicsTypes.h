// Plain values the physics world speaks in: handles, poses, collider shapes,
// the events of a step and the answers of queries.  Nothing here knows about
// game objects; the engine maps its components to these handles.
#pragma once

#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace sb::physics {

// Handles count up from 1 and are never reused, so sorting by handle is
// sorting by creation order and a stale handle can never name a newer object.
using ColliderId = std::uint32_t;
using BodyId = std::uint32_t;
constexpr ColliderId NoCollider = 0;
constexpr BodyId NoBody = 0;

struct Pose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
};

struct Shape {
    enum Kind { Box, Sphere, Capsule, Ground } kind = Box;
    glm::vec3 size{1};       // box: full size
    float radius = 0.5f;     // sphere, capsule
    float height = 2.0f;     // capsule: total height along local y, caps included
    glm::vec3 centre{0};     // offset in the owner's local space (scaled with it)
    glm::vec3 scale{1};      // the owner's scale
};

enum class ForceMode { Force, Impulse };
enum class Constraints { None, FreezeRotation, FreezeAll };

struct ContactPoint {
    glm::vec3 position{0};
    glm::vec3 normal{0};  // points from collider b towards collider a
};

// Two colliders started touching in the last step.  a < b; at least one of
// them belongs to a body.  A touch lasts until the two separate again.
struct ContactBegin {
    ColliderId a = NoCollider;
    ColliderId b = NoCollider;
    BodyId bodyA = NoBody;
    BodyId bodyB = NoBody;
    static constexpr int kMaxPoints = 4;
    std::array<ContactPoint, kMaxPoints> points{};
    int pointCount = 0;
};

struct TriggerEvent {
    enum Phase { Enter, Stay, Exit } phase = Enter;
    ColliderId trigger = NoCollider;
    ColliderId other = NoCollider;
    BodyId triggerBody = NoBody;
    BodyId otherBody = NoBody;
};

struct RayHit {
    ColliderId collider = NoCollider;
    BodyId body = NoBody;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
};

}  // namespace sb::physics
