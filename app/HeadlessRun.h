// Running the game without a window: a console script, or the attract mode
// (the autopilot from the first scene to a level's result), printing a line
// per scene change, press and result.
#pragma once

#include <functional>

#include "app/CommandLine.h"

namespace sb {

int RunHeadless(const CommandLine& options);
// The attract mode on any frame source (`frame` returns false once the window closes).
int RunAttract(const CommandLine& options, const std::function<bool()>& frame);

}  // namespace sb
