// Marks the body of a traffic car; it does nothing on its own.
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class CarBodyCollisionCheck : public Behaviour {
    SB_TYPE(CarBodyCollisionCheck, Behaviour)
};

}  // namespace sb
