// The city's distant traffic, driven together.  A car that nothing can see or reach leaves the
// fixed update pass and the physics world and is listed here instead: each physics step the
// cars whose turn it is (one in `farStepEvery`) drive as far as the steps since their last
// drive take them, from one compact list, so a city's far traffic costs what it moves and not
// a visit to every car.  A car judged near again is handed back to its own fixed update and
// to the physics world.
//
// Out of the physics world far cars cannot see each other through their front triggers, so a
// far car keeps its distance from the car ahead of it on its path (near or far) instead: it
// waits while that car stands within `kQueueGap` in front of it.  For that every car on a path
// is listed by its path.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/Engine.h"

namespace sb {

class EditorPathCreate;
class MoveOnEditorPath;

class FarTraffic : public FrameSystem {
public:
    static FarTraffic& Get();  // takes part in the frame from its first use

    // A car that has just driven its step in this fixed step joins; one that leaves is driven
    // by its own fixed update again.
    void Add(MoveOnEditorPath& car);
    void Remove(MoveOnEditorPath& car);
    int Count() const { return static_cast<int>(cars_.size()); }

    // From its start to its end a car is listed with the path it drives.
    void Enrol(MoveOnEditorPath& car);
    void Leave(MoveOnEditorPath& car);
    // The car next ahead of this one along its path, if any other drives it.
    MoveOnEditorPath* AheadOf(MoveOnEditorPath& car);

    // Root to root, so a far car waits with room for a front trigger to spare once it comes near.
    static constexpr float kQueueGap = 10;
    static constexpr float kQueueHalfWidth = 2;  // across: a car in the lane beside is no queue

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
    std::unordered_map<const EditorPathCreate*, std::vector<MoveOnEditorPath*>> routes_;
    std::vector<std::uint32_t> due_;         // this step's drivers, by place in cars_
    std::vector<MoveOnEditorPath*> nearer_;  // those that came near in this step
    std::uint32_t step_ = 0;
};

}  // namespace sb
