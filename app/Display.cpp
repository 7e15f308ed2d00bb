#include "app/Display.h"

#include <SDL.h>

#include <cstdlib>

namespace sb {
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

DisplayEnvironment CurrentDisplayEnvironment() {
    return {Env("DISPLAY"), Env("WAYLAND_DISPLAY"), Env("SDL_VIDEODRIVER")};
}

bool NoDisplay(const DisplayEnvironment& env) {
    return env.display.empty() && env.wayland.empty() && env.videoDriver.empty();
}

bool InvisibleDriver(const std::string& driver, const DisplayEnvironment& env) {
    if (driver != "offscreen" && driver != "dummy") return false;
    return env.videoDriver != driver;
}

bool VisibleVideoDriver(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("no video driver: ") + SDL_GetError();
        return false;
    }
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string driver = current ? current : "";
    const bool visible = !InvisibleDriver(driver, CurrentDisplayEnvironment());
    if (!visible) why = "SDL's video driver is \"" + driver + "\", which shows no window";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return visible;
}

}  // namespace sb
