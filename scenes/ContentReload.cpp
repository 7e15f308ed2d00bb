/*
 * Starts the running scene again from freshly read data files, or leaves it alone when they have
 * problems. The console word and direct callers meet in ReloadRunningScene, which has the
 * templates read first and then the files the scene is built from. Each stage hands back a list of
 * problem lines, and an empty list is what lets the next stage run.
 */
#include "scenes/ContentReload.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/SceneNames.h"
#include "platform/console/Console.h"
#include "platform/engine/Scenes.h"
#include "platform/services/DataPaths.h"
#include "platform/services/DebugLog.h"
#include "scenes/LevelLayout.h"
#include "scenes/SceneFile.h"
#include "scenes/TemplateFiles.h"
#include "scenes/TowerDefenseLevel.h"
#include "scenes/TowerDefenseLevelFile.h"
#include "towerdefense/TowerDefenseScenes.h"

namespace sb::ContentReload {
namespace {

// Compares text, not pointers, since one side is a std::string.
bool IsAnyOf(const std::string& scene, std::initializer_list<const char*> names) {
    return std::find(names.begin(), names.end(), scene) != names.end();
}

// The problems of the data file a scene builds from beyond the templates, read again.
std::vector<std::string> TrySceneFile(const std::string& scene) {
    // Every city scene shares the gorilla's HUD and panels of Level3's own file; the tutorial
    // adds its prompts from its own.
    if (IsAnyOf(scene, {SceneNames::kLevel3, SceneNames::kTutorial})) {
        std::vector<std::string> problems = TryLevelFile(DataPaths::Asset("levels/level3.json"));
        // The sb:: prefix is needed: without it the name finds this very function, which would
        // then call itself with a path for a scene name.
        if (problems.empty()) problems = sb::TrySceneFile(SceneFilePath(SceneNames::kLevel3));
        if (problems.empty() && scene == SceneNames::kTutorial)
            problems = sb::TrySceneFile(SceneFilePath(SceneNames::kTutorial));
        return problems;
    }
    // The sandbox has no level file, so only the shared scene file is tried.
    if (scene == SceneNames::kSandbox) return sb::TrySceneFile(SceneFilePath(SceneNames::kLevel3));
    if (IsAnyOf(scene, {TowerDefenseScenes::kMainLevel, TowerDefenseScenes::kLevel02, TowerDefenseScenes::kLevel03})) {
        std::vector<std::string> problems = ReadTowerDefenseLevels(TowerDefenseLevelPath()).problems;
        return problems.empty() ? sb::TrySceneFile(SceneFilePath(kTowerDefenseScreens)) : problems;
    }
    // The error_code overload turns a failed lookup into "no file" instead of an exception; a
    // scene without a file has nothing to try and counts as sound.
    if (std::error_code error; std::filesystem::exists(SceneFilePath(scene), error)) return sb::TrySceneFile(SceneFilePath(scene));
    return {};
}

std::vector<std::string> ReloadFiles(const std::string& scene) {
    std::vector<std::string> problems = TemplateFiles::Reload();
    return problems.empty() ? TrySceneFile(scene) : problems;
}

console::Reply ReloadCommand(const std::vector<console::Word>& args, console::Host&) {
    if (!args.empty()) return {console::Outcome::BadScript, "reload takes no arguments"};
    if (ReloadRunningScene()) return {};
    return {console::Outcome::Failed, "the data files have problems (see the log); nothing was reloaded"};
}

}  // namespace

bool ReloadRunningScene() {
    const std::string scene = SceneManager::GetActiveScene().name;
    const std::vector<std::string> problems = ReloadFiles(scene);
    if (!problems.empty()) {
        Debug::Error("Reload: " + std::to_string(problems.size()) + " problem" + (problems.size() == 1 ? "" : "s") +
                     " in the data files (first: " + problems.front() + "); the scene keeps running as it was");
        return false;
    }
    // With no scene running the templates have still been read again, so this is a success.
    if (scene.empty()) {
        Debug::Log("Reload: the data files are read again; no scene is running");
        return true;
    }
    Debug::Log("Reload: the data files are read again; " + scene + " starts anew");
    SceneManager::LoadScene(scene);
    return true;
}

void RegisterCommand() {
    // The static's initializer runs once, so later calls do not register the word again.
    static const bool registered = [] {
        console::Console::Get().Register("reload", ReloadCommand, "reload");
        return true;
    }();
    (void)registered;
}

}  // namespace sb::ContentReload
