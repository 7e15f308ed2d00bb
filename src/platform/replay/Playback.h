// Plays a replay back: the game is set up as the recording started (seed,
// screen size, a throw-away store holding the recorded values, the first
// scene), then every recorded input runs as its console line and every frame
// runs with its recorded step.  Input devices play no part while it runs.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "platform/console/Console.h"
#include "platform/replay/ReplayFile.h"

namespace sb::replay {

// `runFrame` runs one frame of the given real step; false stops the playback
// (the window closed).  Returns 0 when every step played, 2 when a recorded
// line failed (the message names file:offset on `err`).
int Play(const Replay& replay, const std::string& name, console::Host& host,
         const std::function<bool(float delta)>& runFrame, std::ostream& err);

}  // namespace sb::replay
