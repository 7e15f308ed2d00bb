// Throws chunks of a smashed building: `count` copies of the `chunk` template (physics
// bodies) fly up and out from where the rubble lands, bounce, come to rest and clear
// themselves after their own lifetime.  However much is smashed at once, no more than
// kBudget chunks are about, so the physics cost stays bounded: a burst beyond it throws
// only what is left of the budget.
#pragma once

#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"

namespace sb {

class DebrisBurst : public Behaviour {
    SB_TYPE(DebrisBurst, Behaviour)
public:
    static constexpr int kBudget = 48;

    Prefab chunk;
    int count = 8;
    float speed = 7;  // metres per second, at most
    float spread = 2; // metres from the centre the chunks start

    void Start() override;

    static int ChunksAbout();
    static void Bind(TypeBuilder<DebrisBurst>& t);

private:
    static std::vector<Ref<GameObject>>& Chunks();
};

}  // namespace sb
