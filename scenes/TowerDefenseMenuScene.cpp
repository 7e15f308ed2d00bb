// The tower-defence module's menu: play its first level, open the level
// selector, or quit (scenes/TDMenu.json), over the module's backdrop.
#include "platform/engine/Scenes.h"
#include "scenes/RegisterScenes.h"
#include "scenes/SceneFile.h"
#include "towerdefense/TowerDefenseScenes.h"

namespace sb {
namespace {

void BuildTowerDefenseMenu(SceneBuild& build) {
    build.Step([] { BuildSceneFile(TowerDefenseScenes::kMenu); });
}

}  // namespace

void RegisterTowerDefenseMenuScene() {
    SceneCatalogue::Register(TowerDefenseScenes::kMenu, TowerDefenseScenes::kMenuIndex, BuildTowerDefenseMenu);
}

}  // namespace sb
