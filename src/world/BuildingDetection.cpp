/*
 * Counts contacts from player colliders and remembers the latest, so its striker can ask for the
 * count without it.
 */
#include "world/BuildingDetection.h"

#include "common/Tags.h"
#include "platform/engine/Time.h"

namespace sb {

SB_REGISTER(BuildingDetection)

void BuildingDetection::Bind(TypeBuilder<BuildingDetection>& t) { t.SB_FIELD(counter); }

void BuildingDetection::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag(Tags::kPlayerCol)) return;
    lastStriker_ = collision.gameObject;
    lastBlowFrame_ = Time::frameCount();
    // With counter at 2, a blow stores 2 and makes it 3; that frame its striker reads 2, others 3.
    countBeforeLastBlow_ = counter;
    ++counter;
}

int BuildingDetection::CountBeforeBlowFrom(const GameObject& striker) const {
    const bool countedThisFrame = lastBlowFrame_ == Time::frameCount() && lastStriker_.Get() == &striker;
    return countedThisFrame ? countBeforeLastBlow_ : counter;
}

}  // namespace sb
