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

// Starts SDL's video to ask which driver it picked; true when a window there would be seen.
// `why` says what was found when it returns false.
bool VisibleVideoDriver(std::string& why);

}  // namespace sb
