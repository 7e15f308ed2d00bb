// F9 in the window: the running scene starts again from a clean world (as a
// fresh start of the program would build it) and everything from there on is
// recorded into the player's data folder, under replays/ with a dated name;
// F9 again ends the recording.  `--replay FILE` plays it back.
#pragma once

#include <string>

namespace sb {

class SessionRecording {
public:
    ~SessionRecording();
    void Toggle();
    bool Recording() const { return mine_; }  // a recording F9 began is running

    // <data folder>/replays/silverback-YYYY-MM-DD-HHMMSS.sbr
    static std::string DatedPath();

private:
    void Begin();
    void End();
    bool mine_ = false;  // a recording F9 began (not one --record began)
};

}  // namespace sb
