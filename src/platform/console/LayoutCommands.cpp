// Console commands for screen layouts: `window W H` sets the screen size (the
// window's, or headless the virtual size the interface is laid out in) and
// `layout check` fails, naming each widget, when the screen as it stands has
// overflowing text, widgets partly off screen or pressable widgets overlapping.
#include "platform/console/LayoutCommands.h"

#include "platform/console/Console.h"
#include "platform/engine/Input.h"
#include "platform/ui/LayoutCheck.h"

namespace sb::console {
namespace {

constexpr int kLargestSide = 16384;

bool ParseSide(const Word& w, int& side) {
    PathResult v = ParseValue(w);
    if (v.outcome != Outcome::Ok || !v.value.IsNumber()) return false;
    const float f = v.value.AsFloat();
    if (!(f >= 1.0f && f <= static_cast<float>(kLargestSide)) || f != static_cast<float>(static_cast<int>(f))) return false;
    side = static_cast<int>(f);
    return true;
}

// The window follows the screen size it is given (the window run watches it).
Reply Window(const std::vector<Word>& a, Host&) {
    int w = 0, h = 0;
    if (a.size() != 2 || !ParseSide(a[0], w) || !ParseSide(a[1], h))
        return BadScript("window W H: W and H are whole numbers of pixels from 1 to " + std::to_string(kLargestSide));
    Screen::SetSize(w, h);
    return Ok();
}

Reply Layout(const std::vector<Word>& a, Host&) {
    if (a.size() != 1 || a[0].head != "check") return BadScript("layout check");
    const std::vector<std::string> problems = LayoutCheck::Problems();
    if (problems.empty()) return Ok();
    std::string message = std::to_string(problems.size()) + " layout problem" + (problems.size() > 1 ? "s" : "") +
                          " at " + std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()) + ":";
    for (const std::string& p : problems) message += "\n  " + p;
    return Failed(message);
}

}  // namespace

void RegisterLayoutCommands(Console& c) {
    c.Register("window", Window, "window W H");
    c.Register("layout", Layout, "layout check");
}
}  // namespace sb::console
