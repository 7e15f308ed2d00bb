// The tower-defence levels: "MainLevel", "Level02" and "Level03", each a map,
// its waves and its purse from the tower-defence level file.  Completing a
// level unlocks the next one.
#include <algorithm>

#include "platform/engine/Scenes.h"
#include "platform/services/Application.h"
#include "scenes/RegisterScenes.h"
#include "scenes/TowerDefenseLevelFile.h"
#include "towerdefense/TowerDefenseScenes.h"

namespace sb {
namespace {

// A file with a problem, or without the scene, is a fatal content error: the level cannot
// be played.
void BuildTowerDefenseLevelFromFile(SceneBuild& build, const std::string& scene) {
    const TowerDefenseLevelFile file = ReadTowerDefenseLevels(TowerDefenseLevelPath());
    if (!file.problems.empty()) {
        Application::FailContent("Tower-defence level file " + file.file + " is broken (first problem: " +
                                 file.problems.front() + ")");
        return;
    }
    auto level = std::find_if(file.levels.begin(), file.levels.end(), [&](const auto& l) { return l.first == scene; });
    if (level == file.levels.end()) {
        Application::FailContent(file.file + ":1: levels: expected a level for the scene " + scene);
        return;
    }
    BuildTowerDefenseLevel(build, level->second);
}

void BuildMainLevel(SceneBuild& build) { BuildTowerDefenseLevelFromFile(build, TowerDefenseScenes::kMainLevel); }
void BuildLevel02(SceneBuild& build) { BuildTowerDefenseLevelFromFile(build, TowerDefenseScenes::kLevel02); }
void BuildLevel03(SceneBuild& build) { BuildTowerDefenseLevelFromFile(build, TowerDefenseScenes::kLevel03); }

}  // namespace

void RegisterTowerDefenseLevelScenes() {
    SceneCatalogue::Register(TowerDefenseScenes::kMainLevel, TowerDefenseScenes::kMainLevelIndex, BuildMainLevel);
    SceneCatalogue::Register(TowerDefenseScenes::kLevel02, TowerDefenseScenes::kLevel02Index, BuildLevel02);
    SceneCatalogue::Register(TowerDefenseScenes::kLevel03, TowerDefenseScenes::kLevel03Index, BuildLevel03);
}

}  // namespace sb
