#include "app/HeadlessRun.h"

#include <iostream>

#include "flow/SceneNames.h"
#include "platform/console/ScriptRunner.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"

namespace sb {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;
constexpr int kBootFrameLimit = 60 * 60;  // a minute of game flow

// One frame, and a line on stdout whenever the running scene changed.
void RunFrameAndReport(std::string& lastScene) {
    Engine::Get().RunFrame(kHeadlessFrame);
    const std::string& now = SceneManager::GetActiveScene().name;
    if (now != lastScene) {
        std::cout << "Scene: " << now << std::endl;
        lastScene = now;
    }
}

}  // namespace

int RunHeadless(const CommandLine& options) {
    std::string lastScene;
    console::Host host;
    host.runFrame = [&] { RunFrameAndReport(lastScene); };
    host.screenshot = [](const std::string&) { return false; };
    host.out = &std::cout;
    if (options.script) {
        if (options.scene) SceneManager::LoadScene(*options.scene);
        return console::RunScriptFile(*options.script, host, std::cerr);
    }
    const std::string first = options.scene.value_or(SceneNames::kBoot);
    if (!SceneCatalogue::Find(first)) {
        std::cerr << "silverback: no scene named " << first << "\n";
        return 2;
    }
    SceneManager::LoadScene(first);
    const int limit = options.frames.value_or(kBootFrameLimit);
    for (int frame = 0; frame < limit; ++frame) {
        host.runFrame();
        if (!options.frames && lastScene == SceneNames::kMainMenu) return 0;
    }
    if (options.frames) return 0;
    std::cerr << "silverback: the main menu was not reached\n";
    return 1;
}

}  // namespace sb
