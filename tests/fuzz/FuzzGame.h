// The whole game made ready for a fuzz target that runs scripts or content against it:
// every layer registered, the log silent, a store in memory and the shipped data (the
// source tree's assets, which the fuzz build is given as SB_FUZZ_DATA_DIR).
#pragma once

#include <sstream>
#include <string>

#include "app/Registration.h"
#include "platform/console/ScriptRunner.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/services/Application.h"
#include "platform/services/DataPaths.h"
#include "platform/services/DebugLog.h"
#include "platform/services/PlayerPrefs.h"

namespace sb::fuzz {

inline void PrepareGame() {
    static const bool ready = [] {
        DataPaths::SetDataOverride(SB_FUZZ_DATA_DIR);
        RegisterLayers();
        Debug::SetStderrLevel(Debug::Level::Silent);
        PlayerPrefs::Open(":memory:");
        RegisterContent();
        return true;
    }();
    (void)ready;
}

// Each input starts as the first did: no objects, no scene, default time, input and store.
inline void ResetGame() {
    Engine::Reset();
    Input::Reset();
    Time::SetTimeScale(1);
    Random::Seed(1);
    PlayerPrefs::DeleteAll();
    Application::ResetContentFailure();
    Application::ResetQuit();
}

// Runs the script as --script does; its exit code is 0, 1 or 2 whatever it holds.
inline void RunScriptChecked(const std::string& text, console::Host& host) {
    host.screenshot = [](const std::string&) { return false; };
    std::ostringstream printed, errors;
    host.out = &printed;
    const int code = console::RunScriptText("fuzz.sb", text, host, errors);
    if (code < 0 || code > 2) __builtin_trap();
    Debug::ClearCaptured();
}

}  // namespace sb::fuzz
