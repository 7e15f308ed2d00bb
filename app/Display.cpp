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

VideoSession::VideoSession() {
    // With only an X display named, SDL is not to probe Wayland: the probe writes its own
    // complaint about XDG_RUNTIME_DIR to stderr, and it would find nothing anyway.
    const DisplayEnvironment env = CurrentDisplayEnvironment();
    if (env.videoDriver.empty() && env.wayland.empty() && !env.display.empty())
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why_ = std::string("no video driver: ") + SDL_GetError();
        return;
    }
    started_ = true;
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string driver = current ? current : "";
    visible_ = !InvisibleDriver(driver, env);
    if (!visible_) why_ = "SDL's video driver is \"" + driver + "\", which shows no window";
}

VideoSession::~VideoSession() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace sb
