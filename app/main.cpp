// silverback: the game.  In a window when there is a display, headless
// otherwise; see --help.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "ads/VideoOverlay.h"
#include "app/CommandLine.h"
#include "app/Display.h"
#include "app/HeadlessRun.h"
#include "app/KeyBindings.h"
#include "app/Registration.h"
#include "app/WindowRun.h"
#include "app/version.h"
#include "editor/model/EditCommands.h"
#include "gameplay/InGameUIManager.h"
#include "platform/engine/Random.h"
#include "platform/replay/Rewatch.h"
#include "platform/services/DataPaths.h"
#include "platform/services/DebugLog.h"
#include "platform/services/PlayerPrefs.h"
#include "progress/PlayerSettings.h"

int main(int argc, char** argv) {
    // What the game prints reaches a pipe line by line, as it happens.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    sb::RegisterLayers();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const sb::ParsedCommandLine parsed = sb::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::cerr << "silverback: " << parsed.error << "\n";
        return 2;
    }
    const sb::CommandLine& options = parsed.options;
    if (options.help) {
        std::fputs(sb::UsageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts(sb::VersionString());
        return 0;
    }
    if (options.verbose) sb::Debug::SetStderrLevel(sb::Debug::Level::Debug);
    if (options.quiet) sb::Debug::SetStderrLevel(sb::Debug::Level::Error);
    if (options.dataDir) sb::DataPaths::SetDataOverride(*options.dataDir);
    sb::DataPaths::DataFolder();  // says now where the data comes from, or that there is none
    sb::RegisterContent();
    sb::editor::RegisterEditCommands();
    // A script starts from a fresh store unless it names one; a replay brings its own.
    const bool throwAwayStore = options.script || options.replay;
    sb::PlayerPrefs::Open(options.replay ? ":memory:"
                                         : options.prefsPath.value_or(throwAwayStore ? ":memory:" : sb::PlayerPrefs::DefaultPath()));
    sb::PlayerSettings::ApplyStored();  // the player's settings hold from the first frame
    sb::Random::Seed(options.seed.value_or(1));
    sb::KeyboardControls::Install();
    sb::VideoOverlay::Install();
    // Every level (a scene with a level controller) is recorded from its start, to be watched
    // again from its result panel.
    sb::replay::Rewatch::Get().SetTakenWhen([] { return sb::InGameUIManager::Instance() != nullptr; });
    sb::InGameUIManager::SetReplayWatcher([] { sb::replay::Rewatch::Get().Request(); });
    bool headless = options.headless;
    if (!headless && sb::NoDisplay(sb::CurrentDisplayEnvironment())) {
        sb::Debug::Info("no display (DISPLAY and WAYLAND_DISPLAY are unset); running headless");
        headless = true;
    }
    int code = headless ? -1 : sb::RunInWindow(options);
    if (code < 0) code = sb::RunHeadless(options);
    // The last changes may still wait for another program's lock (or another copy of the
    // game): they get a bounded wait, and what cannot be saved is said plainly.
    sb::PlayerPrefs::Close();
    return code;
}
