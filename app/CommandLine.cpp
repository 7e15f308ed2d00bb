#include "app/CommandLine.h"

#include <charconv>

namespace sb {
namespace {

template <typename Number>
bool ParseNumber(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

const char* UsageText() {
    return "Usage: silverback [OPTIONS]\n"
           "\n"
           "Runs Silverback in a window, or headless when there is no display.\n"
           "\n"
           "  --help              show this text and exit\n"
           "  --version           print the version and exit\n"
           "  --headless          run without a window (also chosen when there is no display)\n"
           "  --attract           run the autopilot through the menus and a level\n"
           "  --script FILE       run a console script, exit 0 (passed), 1 (failed), 2 (bad script)\n"
           "  --prefs PATH        player data file (':memory:' keeps nothing)\n"
           "  --scene NAME        start in scene NAME instead of the first scene\n"
           "  --seed N            seed of the game's random numbers\n"
           "  --frames N          stop after N frames\n"
           "  --screenshot FILE   window mode: write a PNG after the script or after --frames\n"
           "  --audio-out FILE    write the game's sound to a WAV file instead of the audio device\n";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine parsed;
    CommandLine& o = parsed.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::optional<std::string>& slot) {
            if (i + 1 >= args.size()) {
                parsed.error = arg + " needs a value";
                return;
            }
            slot = args[++i];
        };
        if (arg == "--help" || arg == "-h") o.help = true;
        else if (arg == "--version") o.version = true;
        else if (arg == "--headless") o.headless = true;
        else if (arg == "--attract") o.attract = true;
        else if (arg == "--prefs") value(o.prefsPath);
        else if (arg == "--scene") value(o.scene);
        else if (arg == "--script") value(o.script);
        else if (arg == "--screenshot") value(o.screenshot);
        else if (arg == "--audio-out") value(o.audioOut);
        else if (arg == "--seed" || arg == "--frames") {
            std::optional<std::string> text;
            value(text);
            if (!text) break;
            bool ok = true;
            if (arg == "--seed") { unsigned n = 0; ok = ParseNumber(*text, n); o.seed = n; }
            else { int n = 0; ok = ParseNumber(*text, n) && n >= 0; o.frames = n; }
            if (!ok) parsed.error = arg + " needs a whole number, got '" + *text + "'";
        } else {
            parsed.error = "unknown option '" + arg + "' (see --help)";
        }
        if (!parsed.error.empty()) break;
    }
    return parsed;
}

}  // namespace sb
