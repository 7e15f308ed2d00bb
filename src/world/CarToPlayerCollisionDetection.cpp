/*
 * Registers the marker type, which binds no fields or operations.
 */
#include "world/CarToPlayerCollisionDetection.h"

namespace sb {

SB_REGISTER(CarToPlayerCollisionDetection)

}  // namespace sb
