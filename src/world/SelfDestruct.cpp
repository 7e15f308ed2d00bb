/*
 * Turns a lifetime into a deadline at start, then checks it at each update.
 */
#include "world/SelfDestruct.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace sb {

SB_REGISTER(SelfDestruct)

void SelfDestruct::Bind(TypeBuilder<SelfDestruct>& t) {
    t.SB_FIELD(lifeTime).SB_FIELD(dieTime);
}

// Replaces any dieTime set beforehand: a lifeTime of 3 started at 12 gives 15.
void SelfDestruct::Start() { dieTime = Time::time() + lifeTime; }

void SelfDestruct::Update() {
    if (Time::time() >= dieTime) Destroy(&gameObject());
}

}  // namespace sb
