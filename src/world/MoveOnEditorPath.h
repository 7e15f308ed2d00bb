// Drives a traffic car round its path, one physics step at a time: towards
// the current point at its speed, turning to face it, and on to the next
// point once within reach, back to the first after the last, for ever.
#pragma once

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

    static inline InstanceSlot<MoveOnEditorPath> instance;
    static MoveOnEditorPath* Instance() { return instance.Get(); }
    static void SetInstance(MoveOnEditorPath* m) { instance.Set(m); }

    void FixedUpdate() override;

    static void Bind(TypeBuilder<MoveOnEditorPath>& t);

private:
    GameObject* CurrentPoint();
    void TurnTowards(const glm::vec3& point, float step);
};

}  // namespace sb
