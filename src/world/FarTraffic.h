// The city's distant traffic, driven together.  A car that nothing can see or reach leaves the
// fixed update pass and the physics world and is listed here instead: each physics step the
// cars whose turn it is (one in `farStepEvery`) drive as far as the steps since their last
// drive take them, from one compact list, so a city's far traffic costs what it moves and not
// a visit to every car.  A car judged near again is handed back to its own fixed update and
// to the physics world.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Engine.h"

namespace sb {

class MoveOnEditorPath;

class FarTraffic : public FrameSystem {
public:
    static FarTraffic& Get();  // takes part in the frame from its first use

    // A car that has just driven its step in this fixed step joins; one that leaves is driven
    // by its own fixed update again.
    void Add(MoveOnEditorPath& car);
    void Remove(MoveOnEditorPath& car);
    int Count() const { return static_cast<int>(cars_.size()); }

    void FixedStep(float dt) override;
    void EngineReset() override;

private:
    FarTraffic() = default;
    struct Car {
        MoveOnEditorPath* car;
        Transform* transform;    // the car's, fetched ahead of its drive
        std::uint32_t turn;      // the car's place in the round of far steps
        std::uint32_t every;     // its `farStepEvery` when it joined
        std::uint32_t drivenAt;  // the step it last drove in
    };
    void CollectDue();
    void Drive(Car& car);

    std::vector<Car> cars_;
    std::vector<std::uint32_t> due_;         // this step's drivers, by place in cars_
    std::vector<MoveOnEditorPath*> nearer_;  // those that came near in this step
    std::uint32_t step_ = 0;
};

}  // namespace sb
