// Running the game in a window: events in, frames of real time, drawing,
// sound on the audio device, screenshots.  The simulation is the headless
// one; only drawing and the devices are added.
#pragma once

#include "app/CommandLine.h"

namespace sb {

// Returns the exit code, or -1 when no window could be opened (the caller
// then runs headless).
int RunInWindow(const CommandLine& options);

}  // namespace sb
