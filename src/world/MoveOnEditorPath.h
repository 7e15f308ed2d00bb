// Drives a traffic car round its path, one physics step at a time: towards
// the current point at its speed, turning to face it, and on to the next
// point once within reach, back to the first after the last, for ever.
// A car that nothing can see or reach (beyond `farDistance` of the gorilla
// and the camera, out of the camera's view) drives only every
// `farStepEvery`-th step, as far as all those steps take it, so a city's
// distant traffic costs a fraction of a step each; cars take turns, so the
// cost is the same every step.  Whether it is far is judged when it drives,
// so a car coming near is back to every step within that many steps.
#pragma once

#include <cstdint>

#include "platform/engine/Binding.h"
#include "platform/engine/Instance.h"
#include "world/EditorPathCreate.h"

namespace sb {

class MoveOnEditorPath : public Behaviour {
    SB_TYPE(MoveOnEditorPath, Behaviour)
public:
    Ref<EditorPathCreate> pathToFollow;
    int CurretWayPointID = 0;  // the point the car is driving to
    float speed = 0;           // world units per second; the front trigger brakes it
    float reachDistance = 1;   // a point this close counts as reached
    float rotationSpeed = 5;   // turning rate, interpolation factor per second
    float farDistance = 60;    // metres from the gorilla and the camera
    int farStepEvery = 4;      // 1 (or less) drives every step, far or not

    static inline InstanceSlot<MoveOnEditorPath> instance;
    static MoveOnEditorPath* Instance() { return instance.Get(); }
    static void SetInstance(MoveOnEditorPath* m) { instance.Set(m); }

    void Start() override;
    void FixedUpdate() override;
    bool IsFar() const { return far_; }

    static void Bind(TypeBuilder<MoveOnEditorPath>& t);

private:
    GameObject* CurrentPoint();
    void Drive(GameObject& point, int steps);
    void TurnTowards(const glm::vec3& point, int steps);

    bool far_ = false;
    // Fixed steps counted, the count when the car last drove (the steps since
    // are driven at once) and the car's turn among far cars.
    std::uint32_t step_ = 0;
    std::uint32_t drivenAt_ = 0;
    std::uint32_t turn_ = 0;
};

}  // namespace sb
