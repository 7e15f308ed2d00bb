// Any script: it is read whole and then run line by line against the whole game (every
// command, path, value and check), and it ends with an exit code, never a crash.  Lines
// that run frames are left out (a `wait` may ask for a million seconds of them): what is
// fuzzed here is how lines are parsed and what their words do to the game.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "app/Registration.h"
#include "platform/console/ScriptRunner.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/services/DebugLog.h"
#include "platform/services/PlayerPrefs.h"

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
    static const bool ready = [] {
        sb::RegisterLayers();
        sb::Debug::SetStderrLevel(sb::Debug::Level::Silent);
        sb::PlayerPrefs::Open(":memory:");
        sb::RegisterContent();
        return true;
    }();
    (void)ready;
    if (size > kMaxScript) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (RunsFrames(text)) return 0;
    sb::Engine::Reset();
    sb::Input::Reset();
    sb::Time::SetTimeScale(1);
    sb::Random::Seed(1);
    sb::PlayerPrefs::DeleteAll();
    sb::console::Host host;
    host.runFrame = [] { sb::Engine::Get().RunFrame(1.0f / 60.0f); };
    host.screenshot = [](const std::string&) { return false; };
    std::ostringstream printed, errors;
    host.out = &printed;
    const int code = sb::console::RunScriptText("fuzz.sb", text, host, errors);
    if (code < 0 || code > 2) __builtin_trap();
    sb::Debug::ClearCaptured();
    return 0;
}
