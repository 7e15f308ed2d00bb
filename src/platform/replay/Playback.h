// Plays a replay back step by step: the game is set up as the recording
// started (seed, screen size, a throw-away store holding the recorded
// values), then each step runs the recorded inputs as their console lines and
// the frame that consumed them with its recorded time step.  The program
// loads the first scene itself, as it did while recording, taking the frames
// that needs from the playback.  Input devices play no part while it runs.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "platform/console/Console.h"
#include "platform/replay/ReplayFile.h"

namespace sb::replay {

class Playback {
public:
    // `runFrame` runs one frame of the given real step; false stops the playback
    // (the window closed).
    Playback(const Replay& replay, std::string name, std::function<bool(float delta)> runFrame, std::ostream& err);

    void SetUp();
    // Runs the inputs before the next frame, then that frame.  False once every
    // step has played, the frame source stopped, or a recorded line failed.
    bool Next();
    // The real step of the frame Next() runs, or a negative number once all have played.
    float NextFrameDelta() const;
    // How far through its steps, 0 to 1.
    float progress() const;
    // 0, or 2 when a recorded line failed (the message, naming file:offset, went to `err`).
    int code() const { return code_; }

private:
    const Replay& replay_;
    std::string name_;
    std::function<bool(float)> runFrame_;
    std::ostream& err_;
    console::Host host_;
    std::size_t next_ = 0;
    int code_ = 0;
};

}  // namespace sb::replay
