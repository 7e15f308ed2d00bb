// Running the game without a window: a console script, or the boot flow
// from the first scene to the main menu with a line per scene change.
#pragma once

#include "app/CommandLine.h"

namespace sb {

int RunHeadless(const CommandLine& options);

}  // namespace sb
