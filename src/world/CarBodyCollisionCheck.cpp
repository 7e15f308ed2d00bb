#include "world/CarBodyCollisionCheck.h"

namespace sb {

SB_REGISTER(CarBodyCollisionCheck)

}  // namespace sb
