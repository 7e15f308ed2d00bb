#include "gameplay/TaskManager.h"

namespace sb {

SB_REGISTER(TaskManager)

}  // namespace sb
