#include "platform/packages/BuildManagerSite.h"

namespace sb {

SB_REGISTER(BuildSite)

}  // namespace sb
