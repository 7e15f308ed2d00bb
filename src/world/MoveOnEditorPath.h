// Drives a traffic car round its path, one physics step at a time: towards
// the current point at its speed, turning to face it, and on to the next
// point once within reach, back to the first after the last, for ever.
// A car that nothing can see or reach (beyond `farDistance` of the gorilla
// and the camera, out of the camera's view) is handed to the far traffic
// (FarTraffic): it leaves the physics world and drives only every
// `farStepEvery`-th step, as far as all those steps take it, cars taking
// turns, so the cost is the same every step.  Whether it is far is judged
// when it drives, so a car coming near is back to every step, and back in
// the physics world, within that many steps.  While far it waits behind the
// car ahead of it on its path instead of braking for it.
#pragma once

#include "platform/engine/Binding.h"
#include "platform/engine/Instance.h"
#include "world/EditorPathCreate.h"

namespace sb {

class Rigidbody;

class MoveOnEditorPath : public Behaviour {
    SB_TYPE(MoveOnEditorPath, Behaviour)
public:
    Ref<EditorPathCreate> pathToFollow;
    int CurretWayPointID = 0;  // the point the car is driving to
    float speed = 0;           // world units per second; the front trigger brakes it
    float reachDistance = 1;   // a point this close counts as reached
    float rotationSpeed = 5;   // turning rate, interpolation factor per second
    float farDistance = 60;    // metres from the gorilla and the camera

    static inline InstanceSlot<MoveOnEditorPath> instance;
    static MoveOnEditorPath* Instance() { return instance.Get(); }
    static void SetInstance(MoveOnEditorPath* m) { instance.Set(m); }

    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool IsFar() const { return far_; }
    // 1 (or less) drives every step, far or not; a far car given a new cadence comes near at
    // once and is judged again at its next step.
    int farStepEvery() const { return farStepEvery_; }
    void SetFarStepEvery(int every);

    static void Bind(TypeBuilder<MoveOnEditorPath>& t);

private:
    friend class FarTraffic;

    GameObject* CurrentPoint();
    bool ReadPoint();
    bool JudgeFar() const;
    void Drive(int steps);
    void TurnTowards(const glm::vec3& point, int steps);
    // The far traffic's drive of `steps` steps at once; whether the car is still far.
    bool DriveFar(int steps);
    bool WaitsInQueue();
    void KeepBehind(MoveOnEditorPath* ahead);
    void GoFar();
    void ComeNear();

    int farStepEvery_ = 4;
    bool far_ = false;
    int farSlot_ = -1;  // its place among the far traffic's cars, while far
    // The point driven to, where it was when read, and how many points its path has.
    glm::vec3 pointAt_{0};
    int pointFor_ = -1;  // the point index it was read for; -1: none read
    int pointCount_ = 0;
    Ref<Rigidbody> body_;
    // The path it is listed with in the far traffic, and the car it keeps behind while far.
    const EditorPathCreate* route_ = nullptr;
    bool enrolled_ = false;
    MoveOnEditorPath* ahead_ = nullptr;  // cleared by the far traffic when that car goes
    const Transform* aheadTransform_ = nullptr;
};

}  // namespace sb
