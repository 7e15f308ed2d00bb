// Counts the blows a sturdy building takes from the gorilla's striking
// colliders; the smash hit-box only brings it down after enough of them.
#pragma once

#include <cstdint>

#include "platform/engine/Binding.h"

namespace sb {

class BuildingDetection : public Behaviour {
    SB_TYPE(BuildingDetection, Behaviour)
public:
    int counter = 0;

    void OnCollisionEnter(const Collision& collision) override;

    // The count as it stood before `striker`'s blow of this frame.  The hit-box
    // is itself a striking collider, so its own contact may already have been
    // counted when it asks whether the building falls.
    int CountBeforeBlowFrom(const GameObject& striker) const;

    static void Bind(TypeBuilder<BuildingDetection>& t);

private:
    Ref<GameObject> lastStriker_;
    std::uint64_t lastBlowFrame_ = 0;
    int countBeforeLastBlow_ = 0;
};

}  // namespace sb
