#include "world/FarTraffic.h"

#include <glm/geometric.hpp>

#include "world/MoveOnEditorPath.h"

namespace sb {
namespace {

// Far cars are scattered through memory; the ones a few drives ahead are fetched while the
// present one drives, so the walk does not wait on each in turn.
constexpr std::size_t kFetchAhead = 8;
constexpr std::size_t kCacheLine = 64;

void Fetch(const void* object, std::size_t size) {
    const auto* bytes = static_cast<const char*>(object);
    for (std::size_t at = 0; at < size; at += kCacheLine) __builtin_prefetch(bytes + at);
}

}  // namespace

FarTraffic& FarTraffic::Get() {
    static FarTraffic* traffic = [] {
        auto* t = new FarTraffic();
        Engine::Get().AddSystem(t);
        return t;
    }();
    return *traffic;
}

void FarTraffic::Add(MoveOnEditorPath& car) {
    if (car.farSlot_ >= 0) return;
    car.farSlot_ = static_cast<int>(cars_.size());
    const auto every = static_cast<std::uint32_t>(car.farStepEvery());
    cars_.push_back({&car, &car.transform(), static_cast<std::uint32_t>(car.gameObject().id() % every), every,
                     step_ + 1});
}

void FarTraffic::Remove(MoveOnEditorPath& car) {
    const int slot = car.farSlot_;
    if (slot < 0 || slot >= static_cast<int>(cars_.size()) || cars_[static_cast<size_t>(slot)].car != &car) return;
    cars_[static_cast<size_t>(slot)] = cars_.back();
    cars_[static_cast<size_t>(slot)].car->farSlot_ = slot;
    cars_.pop_back();
    car.farSlot_ = -1;
}

// Cars coming near leave the list only once every driver of the step has driven, so the
// places in `due_` hold throughout.
void FarTraffic::FixedStep(float) {
    ++step_;
    CollectDue();
    for (std::size_t i = 0; i < due_.size(); ++i) {
        if (i + kFetchAhead < due_.size()) {
            const Car& later = cars_[due_[i + kFetchAhead]];
            Fetch(later.car, sizeof(MoveOnEditorPath));
            Fetch(later.transform, sizeof(Transform));
        }
        // By half way the car itself has arrived, and with it where the car it follows is.
        if (i + kFetchAhead / 2 < due_.size())
            if (const Transform* ahead = cars_[due_[i + kFetchAhead / 2]].car->aheadTransform_)
                Fetch(ahead, sizeof(Transform));
        Drive(cars_[due_[i]]);
    }
    for (MoveOnEditorPath* car : nearer_) car->ComeNear();
    nearer_.clear();
}

void FarTraffic::CollectDue() {
    due_.clear();
    for (std::size_t i = 0; i < cars_.size(); ++i)
        if ((step_ + cars_[i].turn) % cars_[i].every == 0) due_.push_back(static_cast<std::uint32_t>(i));
}

void FarTraffic::Drive(Car& car) {
    const int steps = static_cast<int>(step_ - car.drivenAt);
    car.drivenAt = step_;
    if (steps <= 0) return;
    if (!car.car->DriveFar(steps)) nearer_.push_back(car.car);
}

void FarTraffic::Enrol(MoveOnEditorPath& car) {
    const EditorPathCreate* path = car.pathToFollow.Get();
    if (car.route_ == path && car.enrolled_) return;
    Leave(car);
    if (!path) return;
    routes_[path].push_back(&car);
    car.route_ = path;
    car.enrolled_ = true;
}

void FarTraffic::Leave(MoveOnEditorPath& car) {
    if (!car.enrolled_) return;
    car.enrolled_ = false;
    const auto route = routes_.find(car.route_);
    if (route == routes_.end()) return;
    std::erase(route->second, &car);
    for (MoveOnEditorPath* behind : route->second)
        if (behind->ahead_ == &car) behind->KeepBehind(nullptr);
    car.KeepBehind(nullptr);
    if (route->second.empty()) routes_.erase(route);
}

// Ahead means driving to a point further on round the loop, or to the same point and nearer
// to it; of those, the nearest.  Cars on a path never overtake one another, so the car ahead
// stays the same until it goes.
MoveOnEditorPath* FarTraffic::AheadOf(MoveOnEditorPath& car) {
    Enrol(car);
    const auto route = routes_.find(car.route_);
    if (route == routes_.end() || car.pointCount_ <= 0) return nullptr;
    const int points = car.pointCount_;
    const float toGo = glm::distance(car.pointAt_, car.transform().Position());
    MoveOnEditorPath* ahead = nullptr;
    int bestPoints = points + 1;
    float bestNearer = 0;
    for (MoveOnEditorPath* other : route->second) {
        if (other == &car || !other->ReadPoint()) continue;
        const int pointsOn = ((other->CurretWayPointID - car.CurretWayPointID) % points + points) % points;
        const float otherToGo = glm::distance(other->pointAt_, other->transform().Position());
        // Of two cars bound for the same point ahead, the one with more road left is nearer.
        const float nearer = pointsOn == 0 ? toGo - otherToGo : -otherToGo;
        if (pointsOn == 0 && nearer <= 0) continue;  // behind, bound for the same point
        if (pointsOn < bestPoints || (pointsOn == bestPoints && nearer < bestNearer)) {
            ahead = other;
            bestPoints = pointsOn;
            bestNearer = nearer;
        }
    }
    return ahead;
}

// The cars went with the objects; none will call again.
void FarTraffic::EngineReset() {
    routes_.clear();
    cars_.clear();
    due_.clear();
    nearer_.clear();
}

}  // namespace sb
