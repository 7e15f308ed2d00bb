/*
 * Calls the register function of each scene source in turn; keeps no state.
 */
#include "scenes/RegisterScenes.h"

namespace sb {

void RegisterScenes() {
    RegisterFileScenes();
    RegisterLevel3Scene();
    RegisterMainMenuScene();
    RegisterSandboxScene();
    RegisterTowerDefenseLevelScenes();
    RegisterTutorialScene();
}

}  // namespace sb
