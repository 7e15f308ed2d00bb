// Where a level begins: placed among a level's content, it puts the gorilla on its own
// spot, facing its own heading, when that level's content is switched on.  A level
// without one starts where the scene file puts the gorilla.
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class LevelStart : public Behaviour {
    SB_TYPE(LevelStart, Behaviour)
public:
    void Start() override;

    static void Bind(TypeBuilder<LevelStart>& t);
};

}  // namespace sb
