// A person or small creature of the city: it stands still until the gorilla
// comes within its reaction radius, then turns, steps and walks or runs; a
// blow from the gorilla kills it and it is cleared away three seconds later.
// Standing well out of reach it waits in the idle crowd (IdleCrowd) rather
// than measuring every frame; `DistanceBt` is measured afresh when read then.
#pragma once

#include "platform/engine/Binding.h"
#include "platform/engine/Task.h"
#include "platform/packages/ClipAnimation.h"

namespace sb {

class RoamAnim1 : public Behaviour {
    SB_TYPE(RoamAnim1, Behaviour)
public:
    Ref<GameObject> Animal1;  // the moving model with the clips "WalkNew", "RunNew", "DieNew"
    float Animal1Speed = 0;   // world units per second along the model's own axis
    Ref<GameObject> Dinos;    // the gorilla, found by its tag at start
    float DistanceBt = 0;
    float SpeedToLook = 0;    // per-frame ramp that scales the look-at point
    int DistanceToFind = 0;   // reaction radius
    bool TowardsDino = false;
    bool Is_ToFixAngle = false;
    bool Is_Died = false;
    bool Is_Hunt = false;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnCollisionEnter(const Collision& collision) override;

    void FindDist();
    void LookingToDino();
    void Move();
    void Move1();

    static void Bind(TypeBuilder<RoamAnim1>& t);

private:
    friend class IdleCrowd;

    void React();
    void IdleWhenFarOut();
    void StepAlong(float direction);
    void RaiseLookRamp();
    Task destroyObj();

    Ref<ClipAnimation> clips_;  // the model's, found at start
    int idleSlot_ = -1;         // its place in the idle crowd, while out of the update pass
};

}  // namespace sb
