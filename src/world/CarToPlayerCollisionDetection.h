// Marks a traffic car as one the gorilla can run into; it does nothing on its own.
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class CarToPlayerCollisionDetection : public Behaviour {
    SB_TYPE(CarToPlayerCollisionDetection, Behaviour)
};

}  // namespace sb
