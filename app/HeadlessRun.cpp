/*
 * Runs the game frame by frame and turns the way a run ended into an exit code. RunHeadless
 * chooses between a replay, a script and the attract mode; RunAttract can serve a window as well,
 * as its frames come from a callback. RunShowcase lets the Autopilot play and, when looping, holds
 * up the result before the next round. In script and autopilot runs, recording starts before the
 * start scene is loaded and is finished after the last frame.
 */
#include "app/HeadlessRun.h"

#include <iostream>

#include "app/Autopilot.h"
#include "app/ReplayRun.h"
#include "common/SceneNames.h"
#include "platform/audio/GameAudio.h"
#include "platform/console/ScriptRunner.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"
#include "platform/replay/Rewatch.h"
#include "platform/services/Application.h"
#include "platform/services/DebugLog.h"
#include "platform/services/PlayerPrefs.h"

namespace sb {
namespace {

// Outside a replay, a headless frame is given this fixed step however long it really takes, so 600
// frames make ten seconds.
constexpr float kHeadlessFrame = 1.0f / 60.0f;

void Say(const std::string& line) { std::cout << line << std::endl; }  // at once, never buffered

bool ContentFailed() { return !Application::ContentFailure().empty(); }

// One frame, and a line on stdout whenever the running scene changed.
void RunFrameAndReport(std::string& lastScene, float delta = kHeadlessFrame) {
    replay::Rewatch::Get().Frame(delta);
    // Read after the frame, so a change made during it is reported at once; an empty lastScene
    // makes the first scene count as a change.
    const std::string& now = SceneManager::GetActiveScene().name;
    if (now != lastScene) {
        Say("Scene: " + now);
        lastScene = now;
    }
}

int RunScript(const CommandLine& options) {
    std::string lastScene;
    console::Host host;
    host.runFrame = [&] { RunFrameAndReport(lastScene); };
    host.screenshot = [](const std::string&) { return false; };
    host.out = &std::cout;
    if (!StartRecordingIfAsked(options, options.scene.value_or(""), false)) return 2;
    if (options.scene) SceneManager::LoadScene(*options.scene);
    // A content failure outranks the script's own result, even a pass.
    const int code = ExitCodeAfterContent(console::RunScriptFile(*options.script, host, std::cerr));
    FinishRecording();
    return code;
}

// The scenes the autopilot finds its way through.
bool OnTheAutopilotsWay(const std::string& scene) {
    for (const char* known : {SceneNames::kBoot, SceneNames::kIntro, SceneNames::kMainMenu, SceneNames::kGorillaSelection,
                              SceneNames::kLevelSelection, SceneNames::kLoading, SceneNames::kTutorial,
                              SceneNames::kLevel3, SceneNames::kSandbox})
        if (scene == known) return true;
    return false;
}

// The autopilot through menus and a level; as a showcase, the result panel for a while,
// then home and round again.
int RunShowcase(const CommandLine& options, const std::function<bool()>& step, AttractEnd end) {
    auto pilot = std::make_unique<Autopilot>(Say);
    float shownFor = -1;  // seconds the result panel has been up; negative while playing
    for (int n = 0; !options.frames || n < *options.frames; ++n) {
        // The step fails when the frame source ends (exit code 0) or when content could not be
        // loaded (2).
        if (!step()) return ExitCodeAfterContent(0);
        if (shownFor >= 0) {
            // Unscaled time, so the wait does not depend on the game's time scale; at 1/60 s a
            // frame, four seconds take about 240 frames.
            shownFor += Time::unscaledDeltaTime();
            if (shownFor < kResultSeconds) continue;
            // Home, and once more through the menus.
            shownFor = -1;
            pilot->GoHome();
            // A new pilot, because specialUsed_ and framesInLevel_ last for a pilot's whole life:
            // the old one would carry its frame count into the next level and reach the limit
            // early.
            pilot = std::make_unique<Autopilot>(Say);
            continue;
        }
        switch (pilot->Step()) {
            case Autopilot::Outcome::Running: continue;
            case Autopilot::Outcome::Won:
            case Autopilot::Outcome::Lost:
                if (end == AttractEnd::AfterOneLevel) return 0;
                shownFor = 0;
                continue;
            case Autopilot::Outcome::Stuck:
                Debug::Error("the autopilot got stuck in " + SceneManager::GetActiveScene().name);
                return 1;
        }
    }
    // Running out of --frames counts as done, even in the middle of a level.
    return 0;
}

}  // namespace

int ExitCodeAfterContent(int code) { return ContentFailed() ? 2 : code; }

void LoadStartScene(const std::string& scene, const std::function<void()>& runFrame) {
    if (scene != SceneNames::kBoot && PlayerPrefs::Keys().empty()) {
        Debug::Log(Debug::Level::Debug, "fresh store: passing through " + std::string(SceneNames::kBoot) +
                                            " for its first-run values");
        SceneManager::LoadScene(SceneNames::kBoot);
        runFrame();
    }
    SceneManager::LoadScene(scene);
}

int RunAttract(const CommandLine& options, const std::function<bool()>& frame, AttractEnd end) {
    const std::string first = options.scene.value_or(SceneNames::kBoot);
    if (!SceneCatalogue::Find(first)) {
        Debug::Error("no scene named " + first);
        return 2;
    }
    // The frame runs first, so a content failure during it ends the run right after.
    auto step = [&] { return frame() && !ContentFailed(); };
    if (!OnTheAutopilotsWay(first)) {
        // Another module (the tower-defence game): run it as it is, for the frames asked.
        if (!options.frames) {
            Debug::Error("the autopilot plays the main game; add --frames N to run " + first + " on its own");
            return 2;
        }
        LoadStartScene(first, [&] { frame(); });
        for (int n = 0; n < *options.frames && step(); ++n) {}
        return ExitCodeAfterContent(0);
    }
    if (!StartRecordingIfAsked(options, first, true)) return 2;
    LoadStartScene(first, [&] { frame(); });
    const int code = RunShowcase(options, step, end);
    // Reached from each return of RunShowcase, so a stuck run's recording is finished too.
    FinishRecording();
    return code;
}

int RunHeadless(const CommandLine& options) {
    // Kept in a variable so that what Start returned lives until the run ends.
    const auto sound = audio::GameAudio::Start(options.audioOut, false);
    if (options.replay) {
        std::string lastScene;
        return RunReplay(options, [&](float delta) {
            RunFrameAndReport(lastScene, delta);
            return true;
        });
    }
    if (options.script) return RunScript(options);
    // Uses the plain Frame because the Autopilot already reports scene changes; RunFrameAndReport
    // would print them twice.
    return RunAttract(options, [] {
        replay::Rewatch::Get().Frame(kHeadlessFrame);
        return true;
    });
}

}  // namespace sb
