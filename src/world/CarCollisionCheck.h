// The trigger in front of a traffic car (an object named "Front", below the
// car's body): another traffic car or the gorilla inside it brakes the car
// to a standstill over about a second; once the obstacle has left, the car
// speeds back up to its cruising speed.  Speeds stay whole numbers on the way.
// Only a trigger with a ramp under way is updated every frame: the ramp flags
// are raised by its own events and operations, or by the console's `set`.
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class MoveOnEditorPath;

class CarCollisionCheck : public Behaviour {
    SB_TYPE(CarCollisionCheck, Behaviour)
public:
    bool isLerpToZero = false;  // braking (or stopped)
    bool isLerpToMax = false;   // speeding up (or back at speed)
    float lerp = 0;             // progress of the ramp under way
    float prevSpeedVal = 0;     // the cruising speed, read at start
    bool isOnce = false;        // the stay event has handled the obstacle since the last leave

    static constexpr float kRampRate = 0.9f;  // of a full ramp per second
    static constexpr float kRestartDelay = 0.1f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Behaviour& otherCollider) override;
    void OnTriggerStay(Behaviour& otherCollider) override;
    void OnTriggerExit(Behaviour& otherCollider) override;

    void SpeedChangeToZero();
    void SpeedChangeToMax();
    void ChangeSpeed();

    static void Bind(TypeBuilder<CarCollisionCheck>& t);

private:
    Transform* CarRoot() const;
    MoveOnEditorPath* Car() const;
    bool ActsAsFront() const;
    bool IsObstacle(const Behaviour& otherCollider) const;
    void StartBraking();
    void UpdateWhileRamping();
    float Ramp(float from, float to);
};

}  // namespace sb
