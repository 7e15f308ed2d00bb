// The game's rule for the shooter kit's soldiers: once the level is won they
// fire no more.  Added next to the soldier it holds back.
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class SoldierCeasefire : public Behaviour {
    SB_TYPE(SoldierCeasefire, Behaviour)
public:
    void Start() override;
};

}  // namespace sb
