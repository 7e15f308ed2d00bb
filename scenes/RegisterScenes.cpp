#include "scenes/RegisterScenes.h"

namespace sb {

void RegisterScenes() {
    RegisterBootScene();
    RegisterGorillaSelectionScene();
    RegisterHighScoreScene();
    RegisterIntroScene();
    RegisterLevel3Scene();
    RegisterLevelSelectionScene();
    RegisterLoadingScene();
    RegisterMainMenuScene();
    RegisterSandboxScene();
    RegisterTowerDefenseLevelScenes();
    RegisterTowerDefenseLevelSelectScene();
    RegisterTowerDefenseMenuScene();
    RegisterTutorialScene();
}

}  // namespace sb
