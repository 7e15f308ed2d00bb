#include "world/MoveOnEditorPath.h"

#include <algorithm>
#include <cmath>

#include "common/LookRotation.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody.h"
#include "world/FarTraffic.h"
#include "world/SimulationDetail.h"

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
        .SB_FIELD(rotationSpeed)
        .SB_FIELD(farDistance)
        .Property("farStepEvery", [](MoveOnEditorPath& m) { return m.farStepEvery(); },
                  [](MoveOnEditorPath& m, const Value& v) {
                      if (!v.Is<int>()) return false;
                      m.SetFarStepEvery(v.AsInt());
                      return true;
                  })
        // What the car last judged; the car alone decides it.
        .Property("isFar", [](MoveOnEditorPath& m) { return m.IsFar(); },
                  [](MoveOnEditorPath&, const Value&) { return false; });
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

void MoveOnEditorPath::Start() {
    body_ = GetComponent<Rigidbody>();
    FarTraffic::Get().Enrol(*this);
}

bool MoveOnEditorPath::JudgeFar() const {
    return farStepEvery_ > 1 && SimulationDetail::IsFar(transform().Position(), farDistance);
}

void MoveOnEditorPath::SetFarStepEvery(int every) {
    farStepEvery_ = every;
    if (farSlot_ >= 0) ComeNear();
}

bool MoveOnEditorPath::ReadPoint() {
    const GameObject* point = CurrentPoint();
    pointFor_ = point ? CurretWayPointID : -1;
    if (!point) return false;
    pointAt_ = point->transform().Position();
    pointCount_ = static_cast<int>(pathToFollow->path_objs.size());
    return true;
}

void MoveOnEditorPath::FixedUpdate() {
    far_ = JudgeFar();
    if (ReadPoint()) Drive(1);
    if (far_) GoFar();
}

// Out of sight the point is read once per point reached: nothing in the city moves a path's
// points, and reading one is a walk through three objects.
bool MoveOnEditorPath::DriveFar(int steps) {
    far_ = JudgeFar();
    if ((pointFor_ == CurretWayPointID || ReadPoint()) && !(far_ && WaitsInQueue())) Drive(steps);
    return far_;
}

// The car ahead is looked for again only when the one it kept behind has gone.
bool MoveOnEditorPath::WaitsInQueue() {
    if (!ahead_) KeepBehind(FarTraffic::Get().AheadOf(*this));
    if (!aheadTransform_) return false;
    const glm::vec3 seen = glm::inverse(transform().Rotation()) * (aheadTransform_->Position() - transform().Position());
    return seen.z > 0 && seen.z <= FarTraffic::kQueueGap && std::abs(seen.x) <= FarTraffic::kQueueHalfWidth;
}

void MoveOnEditorPath::KeepBehind(MoveOnEditorPath* ahead) {
    ahead_ = ahead;
    aheadTransform_ = ahead ? &ahead->transform() : nullptr;
}

// Out of sight and reach nothing can touch the car, so it leaves the physics world too.
void MoveOnEditorPath::GoFar() {
    SetFixedUpdating(false);
    KeepBehind(FarTraffic::Get().AheadOf(*this));
    if (Rigidbody* body = body_.Get()) body->SetDetectCollisions(false);
    FarTraffic::Get().Add(*this);
}

void MoveOnEditorPath::ComeNear() {
    far_ = false;
    FarTraffic::Get().Remove(*this);
    if (Rigidbody* body = body_.Get()) body->SetDetectCollisions(true);
    SetFixedUpdating(true);
}

// A car that stops driving (disabled, or going with its object) stands where it is, solid.
void MoveOnEditorPath::OnDisable() {
    if (farSlot_ >= 0) ComeNear();
}

void MoveOnEditorPath::OnDestroy() {
    if (enrolled_) FarTraffic::Get().Leave(*this);
}

// `steps` fixed steps at once: as far as they take the car at its speed, and
// turned as far as that many single steps would turn it.
void MoveOnEditorPath::Drive(int steps) {
    const glm::vec3 p = pointAt_;
    const float distanceBefore = glm::distance(p, transform().Position());
    transform().SetPosition(MoveTowards(transform().Position(), p, speed * Time::deltaTime() * static_cast<float>(steps)));
    TurnTowards(p, steps);
    if (distanceBefore <= reachDistance) ++CurretWayPointID;
    if (CurretWayPointID >= pointCount_) CurretWayPointID = 0;
}

// Sitting right on the point there is nothing to face; the car keeps its heading.
void MoveOnEditorPath::TurnTowards(const glm::vec3& point, int steps) {
    const auto wanted = LookRotation(point - transform().Position());
    if (!wanted) return;
    const float perStep = std::clamp(rotationSpeed * Time::deltaTime(), 0.0f, 1.0f);
    const float t = steps == 1 ? perStep : 1 - std::pow(1 - perStep, static_cast<float>(steps));
    transform().SetRotation(glm::slerp(transform().Rotation(), *wanted, t));
}

}  // namespace sb
