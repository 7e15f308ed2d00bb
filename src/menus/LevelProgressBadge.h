// A level button's record: a tick once the level has been won and the most
// time ever left at a win, read from the store when the page opens.
#pragma once

#include "platform/engine/Binding.h"
#include "platform/ui/Text.h"

namespace sb {

class LevelProgressBadge : public Behaviour {
    SB_TYPE(LevelProgressBadge, Behaviour)
public:
    int level = 1;
    Ref<GameObject> tick;  // shown once won
    Ref<Text> bestTime;    // "BEST 0:41", empty before a win

    void Start() override;

    static void Bind(TypeBuilder<LevelProgressBadge>& t);
};

}  // namespace sb
