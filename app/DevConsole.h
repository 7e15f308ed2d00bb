// The developer console in the window: F1 or ` opens it over the game; a
// line typed there runs as a console command (the language of scripts), and
// the last answers stay on screen, above the most recent lines of the game's log.  While it is open, keys go to it, not to
// the game.
#pragma once

#include <deque>
#include <string>

#include "platform/render/DrawList.h"

namespace sb {

class DevConsole {
public:
    bool IsOpen() const { return open_; }
    // True when the key belongs to the console (it opened, closed or edited it).
    bool OnKeyDown(const std::string& key);
    void OnText(const std::string& text);
    void AppendTo(render::DrawList& list, glm::ivec2 screen) const;

private:
    void Run();
    void Say(const std::string& line);

    bool open_ = false;
    std::string line_;
    std::deque<std::string> answers_;
};

}  // namespace sb
