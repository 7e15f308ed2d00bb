/*
 * Joins the program's name and the SB_VERSION literal at compile time.
 */
#include "app/version.h"

namespace sb {
const char* VersionString() { return "Silverback " SB_VERSION; }
}  // namespace sb
