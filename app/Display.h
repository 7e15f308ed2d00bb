// Whether the game can show a window here.  With no X or Wayland display named in the
// environment and no video driver chosen through SDL_VIDEODRIVER, it does not try; when SDL
// starts only a driver that shows nothing ("offscreen", "dummy") that the person did not ask
// for, it gives the window up.  Either way the game runs headless.
#pragma once

#include <string>

namespace sb {

struct DisplayEnvironment {
    std::string display;      // $DISPLAY
    std::string wayland;      // $WAYLAND_DISPLAY
    std::string videoDriver;  // $SDL_VIDEODRIVER: the person's own choice
};

DisplayEnvironment CurrentDisplayEnvironment();

// True when there is nothing to show a window on, so the game runs headless without trying.
bool NoDisplay(const DisplayEnvironment& env);

// True when `driver` (SDL's current video driver) shows nothing and was not asked for.
bool InvisibleDriver(const std::string& driver, const DisplayEnvironment& env);

// SDL's video, started for a window run and ended with it (starting it again after an end
// sometimes fails to reach the X server).  Says whether a window on its driver would be seen.
class VideoSession {
public:
    VideoSession();
    ~VideoSession();
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;

    bool Visible() const { return visible_; }
    const std::string& Why() const { return why_; }  // when not visible

private:
    bool started_ = false;
    bool visible_ = false;
    std::string why_;
};

}  // namespace sb
