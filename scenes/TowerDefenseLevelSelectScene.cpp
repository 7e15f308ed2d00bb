// The tower-defence level selector: a button per level (locked beyond the
// highest level reached) and the way back to the module's menu
// (scenes/TDLevelSelect.json), over the module's backdrop.
#include "platform/engine/Scenes.h"
#include "scenes/RegisterScenes.h"
#include "scenes/SceneFile.h"
#include "towerdefense/TowerDefenseScenes.h"

namespace sb {
namespace {

void BuildTowerDefenseLevelSelect(SceneBuild& build) {
    build.Step([] { BuildSceneFile(TowerDefenseScenes::kLevelSelect); });
}

}  // namespace

void RegisterTowerDefenseLevelSelectScene() {
    SceneCatalogue::Register(TowerDefenseScenes::kLevelSelect, TowerDefenseScenes::kLevelSelectIndex, BuildTowerDefenseLevelSelect);
}

}  // namespace sb
