// Recording a session (--record FILE) and playing one back (--replay FILE,
// --expect-digest HEX), for whichever runner drives the frames.
#pragma once

#include <functional>
#include <string>

#include "app/CommandLine.h"

namespace sb {

// Starts recording when --record was given; false (with a message) when the
// file cannot be written.  Call once the store is open and the seed set,
// before the first scene loads; `firstScene` is the scene about to load
// (empty when a script loads its own), `startedAsARun` whether it loads as a
// run starts (LoadStartScene) or plainly.
bool StartRecordingIfAsked(const CommandLine& options, const std::string& firstScene, bool startedAsARun);
// Ends a recording and prints the state's digest, so a later playback can be
// compared with it.
void FinishRecording();

// Plays --replay FILE, one frame per call of `frame`; prints "Digest: HEX".
// Exit 0, 1 when --expect-digest differs, 2 when the file is refused.
int RunReplay(const CommandLine& options, const std::function<bool(float delta)>& frame);

}  // namespace sb
