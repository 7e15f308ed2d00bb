#include "scenes/RegisterScenes.h"

namespace sb {

void RegisterScenes() {
    RegisterBootScene();
    RegisterFileScenes();
    RegisterIntroScene();
    RegisterLevel3Scene();
    RegisterLoadingScene();
    RegisterMainMenuScene();
    RegisterSandboxScene();
    RegisterTowerDefenseLevelScenes();
    RegisterTutorialScene();
}

}  // namespace sb
