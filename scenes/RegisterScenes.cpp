#include "scenes/RegisterScenes.h"

namespace sb {

void RegisterScenes() {
    RegisterBootScene();
    RegisterCityTemplates();
    RegisterGorillaSelectionScene();
    RegisterHighScoreScene();
    RegisterIntroScene();
    RegisterLevel3Scene();
    RegisterLevelSelectionScene();
    RegisterLoadingScene();
    RegisterMainMenuScene();
    RegisterPhysicsProps();
    RegisterSandboxScene();
    RegisterTowerDefenseLevelScenes();
    RegisterTowerDefenseLevelSelectScene();
    RegisterTowerDefenseMenuScene();
    RegisterTowerDefenseTemplates();
    RegisterTutorialScene();
}

}  // namespace sb
