#include "app/HeadlessRun.h"

#include <iostream>

#include "app/Autopilot.h"
#include "flow/SceneNames.h"
#include "platform/audio/GameAudio.h"
#include "platform/console/ScriptRunner.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"

namespace sb {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

// One frame, and a line on stdout whenever the running scene changed.
void RunFrameAndReport(std::string& lastScene) {
    Engine::Get().RunFrame(kHeadlessFrame);
    const std::string& now = SceneManager::GetActiveScene().name;
    if (now != lastScene) {
        std::cout << "Scene: " << now << std::endl;
        lastScene = now;
    }
}

int RunScript(const CommandLine& options) {
    std::string lastScene;
    console::Host host;
    host.runFrame = [&] { RunFrameAndReport(lastScene); };
    host.screenshot = [](const std::string&) { return false; };
    host.out = &std::cout;
    if (options.scene) SceneManager::LoadScene(*options.scene);
    return console::RunScriptFile(*options.script, host, std::cerr);
}

// The scenes the autopilot finds its way through.
bool OnTheAutopilotsWay(const std::string& scene) {
    for (const char* known : {SceneNames::kBoot, SceneNames::kIntro, SceneNames::kMainMenu, SceneNames::kGorillaSelection,
                              SceneNames::kLevelSelection, SceneNames::kLoading, SceneNames::kTutorial,
                              SceneNames::kLevel3, SceneNames::kSandbox})
        if (scene == known) return true;
    return false;
}

}  // namespace

int RunAttract(const CommandLine& options, const std::function<bool()>& frame) {
    const std::string first = options.scene.value_or(SceneNames::kBoot);
    if (!SceneCatalogue::Find(first)) {
        std::cerr << "silverback: no scene named " << first << "\n";
        return 2;
    }
    if (!OnTheAutopilotsWay(first)) {
        // Another module (the tower-defence game): run it as it is, for the frames asked.
        if (!options.frames) {
            std::cerr << "silverback: the autopilot plays the main game; add --frames N to run " << first
                      << " on its own\n";
            return 2;
        }
        SceneManager::LoadScene(first);
        for (int n = 0; n < *options.frames && frame(); ++n) {}
        return 0;
    }
    SceneManager::LoadScene(first);
    Autopilot pilot([](const std::string& line) { std::cout << line << std::endl; });
    for (int n = 0; !options.frames || n < *options.frames; ++n) {
        if (!frame()) return 0;
        switch (pilot.Step()) {
            case Autopilot::Outcome::Running: continue;
            case Autopilot::Outcome::Won:
            case Autopilot::Outcome::Lost: return 0;
            case Autopilot::Outcome::Stuck:
                std::cerr << "silverback: the autopilot got stuck in " << SceneManager::GetActiveScene().name << "\n";
                return 1;
        }
    }
    return 0;
}

int RunHeadless(const CommandLine& options) {
    const auto sound = audio::GameAudio::Start(options.audioOut, false);
    if (options.script) return RunScript(options);
    return RunAttract(options, [] {
        Engine::Get().RunFrame(kHeadlessFrame);
        return true;
    });
}

}  // namespace sb
