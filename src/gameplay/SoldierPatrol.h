// A soldier on patrol: it walks its route (the object's TweenPath) until it has someone in
// its sights, then stands to face and fire at them, and walks on once they are gone.
// Added next to the soldier and its route, as a level's data places them.
#pragma once

#include "platform/engine/Binding.h"
#include "platform/packages/ShooterKitSoldier.h"
#include "platform/packages/TweenPath.h"

namespace sb {

class SoldierPatrol : public Behaviour {
    SB_TYPE(SoldierPatrol, Behaviour)
public:
    void Start() override;
    void Update() override;

    static void Bind(TypeBuilder<SoldierPatrol>& t);

private:
    Ref<ShooterKitSoldier> soldier_;
    Ref<TweenPath> route_;
};

}  // namespace sb
