#include "world/FarTraffic.h"

#include "world/MoveOnEditorPath.h"

namespace sb {
namespace {

// Far cars are scattered through memory; the ones a few drives ahead are fetched while the
// present one drives, so the walk does not wait on each in turn.
constexpr std::size_t kFetchAhead = 8;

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
            __builtin_prefetch(later.car);
            __builtin_prefetch(later.transform);
            __builtin_prefetch(reinterpret_cast<const char*>(later.transform) + 64);
        }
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

// The cars went with the objects; none will call again.
void FarTraffic::EngineReset() {
    cars_.clear();
    due_.clear();
    nearer_.clear();
}

}  // namespace sb
