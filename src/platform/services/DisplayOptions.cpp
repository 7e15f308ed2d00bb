/*
 * Keeps one set of picture options for the whole process, which the setters and getters share
 * through Current(). A setter only stores its value and notifies nobody, so a reader sees a change
 * when it next asks.
 */
#include "platform/services/DisplayOptions.h"

namespace sb::DisplayOptions {
namespace {

struct Options {
    Shadows shadows = Shadows::Low;
    bool fullscreen = false;
    bool flashes = true;
    bool colourBlindMarks = false;
};

Options& Current() {
    static Options options;
    return options;
}

}  // namespace

std::string_view ShadowsName(Shadows shadows) {
    switch (shadows) {
        case Shadows::Off: return "off";
        case Shadows::High: return "high";
        case Shadows::Low: break;
    }
    return "low";
}

std::optional<Shadows> ShadowsFromName(std::string_view name) {
    // Compares with ShadowsName so that both directions share one spelling. The match is exact:
    // "High" gives no value. A new level must be added to this list to be found.
    for (Shadows s : {Shadows::Off, Shadows::Low, Shadows::High})
        if (name == ShadowsName(s)) return s;
    return std::nullopt;
}

void SetShadows(Shadows shadows) { Current().shadows = shadows; }
Shadows GetShadows() { return Current().shadows; }
void SetFullscreen(bool fullscreen) { Current().fullscreen = fullscreen; }
bool Fullscreen() { return Current().fullscreen; }
void SetFlashes(bool allowed) { Current().flashes = allowed; }
bool Flashes() { return Current().flashes; }
void SetColourBlindMarks(bool on) { Current().colourBlindMarks = on; }
bool ColourBlindMarks() { return Current().colourBlindMarks; }

}  // namespace sb::DisplayOptions
