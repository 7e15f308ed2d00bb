// Any script: it is read whole and then run line by line against the whole game (every
// command, path, value and check), and it ends with an exit code, never a crash.  Lines
// that load scenes or run frames are left out: what is fuzzed here is how lines are parsed
// and what their words do to the game (console_scene runs scenes).
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "tests/fuzz/FuzzGame.h"

namespace {

constexpr size_t kMaxScript = 4096;

bool RunsFrames(std::string_view text) {
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) continue;
        const std::string_view first = std::string_view(line).substr(start, line.find(' ', start) - start);
        if (first == "frames" || first == "wait" || first == "until" || first == "load") return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sb::fuzz::PrepareGame();
    if (size > kMaxScript) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (RunsFrames(text)) return 0;
    sb::fuzz::ResetGame();
    sb::console::Host host;
    host.runFrame = [] { sb::Engine::Get().RunFrame(1.0f / 60.0f); };
    sb::fuzz::RunScriptChecked(text, host);
    return 0;
}
