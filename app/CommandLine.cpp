/*
 * Turns the argument list into a set of options or one error message, and holds the help text.
 * Parsing is a single pass from left to right that stops at the first error; rules that involve
 * several options are checked after it, so the order of options does not matter to them. Options
 * read before an error stay filled in, so a caller has to look at the error before using them.
 * When an option is repeated, the last value stands.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace sb {
namespace {

// Accepts the text only when the number uses all of it: "12" passes, while "12x" stops at the x,
// short of the end, and fails. from_chars skips no leading spaces, takes no plus sign, and reports
// empty text or a value too big for the type as an error. A minus sign is read only for signed
// types, so "-1" fails as a seed.
template <typename Number>
bool ParseNumber(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

// The text is a string literal, so the pointer stays valid for the whole run and the caller frees
// nothing.
const char* UsageText() {
    return "Usage: silverback [OPTIONS]\n"
           "\n"
           "Runs Silverback in a window, or headless when there is no display.\n"
           "\n"
           "  --help              show this text and exit\n"
           "  --version           print the version and exit\n"
           "  --headless          run without a window (also chosen when there is no display)\n"
           "  --attract           the attract mode: the autopilot plays the menus, a level and its\n"
           "                      result, and in a window starts again until the window closes\n"
           "  --script FILE       run a console script, exit 0 (passed), 1 (failed), 2 (bad script)\n"
           "  --prefs PATH        player data file (':memory:' keeps nothing; default\n"
           "                      $XDG_DATA_HOME/silverback/prefs.db)\n"
           "  --data DIR          the game's data folder (default: $SILVERBACK_DATA, then\n"
           "                      <executable>/../share/silverback, then the source tree)\n"
           "  --scene NAME        start in scene NAME instead of the first scene\n"
           "  --seed N            seed of the game's random numbers\n"
           "  --frames N          stop after N frames\n"
           "  --screenshot FILE   window mode: write a PNG after the script or after --frames\n"
           "  --shadows QUALITY   window mode: sun shadows off, low or high for this run (else the stored setting)\n"
           "  --audio-out FILE    write the game's sound to a WAV file instead of the audio device\n"
           "  --record FILE       record the session into a replay file\n"
           "  --replay FILE       play a recorded session back, then print its state digest\n"
           "  --expect-digest HEX with --replay: exit 1 unless the replay ends in this state\n"

           "  --verbose           also show info and debug lines of the log on stderr\n"
           "  --quiet             show only errors on stderr (warnings are hidden)\n"
           "\n"
           "In the window: WASD or arrows walk, J and K attack, L leaps, Esc or P pauses,\n"
           "F11 fullscreen, F1 or ` the developer console, F3 the performance overlay,\n"
           "F5 reloads the running scene's data files, F9 restarts the scene and records it\n"
           "(F9 again ends the recording).\n"
           "Exit codes: 0 done, 1 a script failed or the autopilot got stuck, 2 bad arguments,\n"
           "a bad script or missing game data.\n";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine parsed;
    CommandLine& o = parsed.options;
    for (size_t i = 0; i < args.size(); ++i) {
        // Bound before value() moves i on, so the error messages below still name the option and
        // not its value.
        const std::string& arg = args[i];
        // Takes the next argument as the option's value, whatever it looks like, even with leading
        // dashes. Because i is captured by reference, the loop then steps past the value. With no
        // argument left it sets the error and leaves the slot as it was.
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
        else if (arg == "--verbose" || arg == "-v") o.verbose = true;
        else if (arg == "--quiet" || arg == "-q") o.quiet = true;
        else if (arg == "--data") value(o.dataDir);
        else if (arg == "--prefs") value(o.prefsPath);
        else if (arg == "--scene") value(o.scene);
        else if (arg == "--script") value(o.script);
        else if (arg == "--screenshot") value(o.screenshot);
        else if (arg == "--shadows") {
            value(o.shadows);
            // The slot can still be empty here when the value was missing; the test for it avoids
            // reading an empty optional and keeps value()'s own error.
            if (o.shadows && *o.shadows != "off" && *o.shadows != "low" && *o.shadows != "high")
                parsed.error = "--shadows needs off, low or high, got '" + *o.shadows + "'";
        }
        else if (arg == "--audio-out") value(o.audioOut);
        else if (arg == "--record") value(o.record);
        else if (arg == "--replay") value(o.replay);
        else if (arg == "--expect-digest") value(o.expectDigest);
        else if (arg == "--seed" || arg == "--frames") {
            std::optional<std::string> text;
            value(text);
            // The value was missing and value() has already set the error, so this leaves the
            // argument loop.
            if (!text) break;
            bool ok = true;
            // The number is stored even when parsing failed; the error set below is what tells the
            // caller not to use it.
            if (arg == "--seed") { unsigned n = 0; ok = ParseNumber(*text, n); o.seed = n; }
            else { int n = 0; ok = ParseNumber(*text, n) && n >= 0; o.frames = n; }
            if (!ok) parsed.error = arg + " needs a whole number, got '" + *text + "'";
        } else {
            parsed.error = "unknown option '" + arg + "' (see --help)";
        }
        // Stopping here keeps the first error from being overwritten by a later one.
        if (!parsed.error.empty()) break;
    }
    // The optionals are tested for presence, not content, so an option given an empty value still
    // counts as given. Each branch requires an empty error, so a message from the loop is kept.
    if (parsed.error.empty() && o.replay && (o.record || o.script || o.attract || o.scene))
        parsed.error = "--replay plays a recording as it was; it takes no --record, --script, --attract or --scene";
    else if (parsed.error.empty() && o.expectDigest && !o.replay)
        parsed.error = "--expect-digest goes with --replay";
    else if (parsed.error.empty() && o.verbose && o.quiet) parsed.error = "--verbose and --quiet do not go together";
    return parsed;
}

}  // namespace sb
