#include "world/MoveOnEditorPath.h"

#include <algorithm>

#include "common/LookRotation.h"
#include "platform/engine/Time.h"

namespace sb {
namespace {

glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 gap = to - from;
    const float distance = glm::length(gap);
    if (distance <= maxStep || distance < 1e-6f) return to;
    return from + gap / distance * maxStep;
}

}  // namespace

SB_REGISTER(MoveOnEditorPath)

void MoveOnEditorPath::Bind(TypeBuilder<MoveOnEditorPath>& t) {
    t.SB_FIELD(pathToFollow)
        // The point it drives to; a path not yet given still takes 0.
        .IndexField("CurretWayPointID", &MoveOnEditorPath::CurretWayPointID, "points",
                    [](MoveOnEditorPath& m) {
                        const EditorPathCreate* path = m.pathToFollow.Get();
                        return path ? std::max(static_cast<int>(path->path_objs.size()) - 1, 0) : 0;
                    })
        .SB_FIELD(speed)
        .SB_FIELD(reachDistance)
        .SB_FIELD(rotationSpeed);
}

// A car without a path, or with a point index the path does not have, has
// nowhere to drive; an index out of range starts the round again.
GameObject* MoveOnEditorPath::CurrentPoint() {
    if (!pathToFollow) return nullptr;
    const auto& points = pathToFollow->path_objs;
    if (points.empty()) return nullptr;
    if (CurretWayPointID < 0 || CurretWayPointID >= static_cast<int>(points.size())) CurretWayPointID = 0;
    return points[static_cast<size_t>(CurretWayPointID)].Get();
}

void MoveOnEditorPath::FixedUpdate() {
    GameObject* point = CurrentPoint();
    if (!point) return;
    const float step = Time::deltaTime();
    const glm::vec3 p = point->transform().Position();
    const float distanceBefore = glm::distance(p, transform().Position());
    transform().SetPosition(MoveTowards(transform().Position(), p, speed * step));
    TurnTowards(p, step);
    if (distanceBefore <= reachDistance) ++CurretWayPointID;
    if (CurretWayPointID >= static_cast<int>(pathToFollow->path_objs.size())) CurretWayPointID = 0;
}

// Sitting right on the point there is nothing to face; the car keeps its heading.
void MoveOnEditorPath::TurnTowards(const glm::vec3& point, float step) {
    const auto wanted = LookRotation(point - transform().Position());
    if (!wanted) return;
    const float t = std::clamp(rotationSpeed * step, 0.0f, 1.0f);
    transform().SetRotation(glm::slerp(transform().Rotation(), *wanted, t));
}

}  // namespace sb
