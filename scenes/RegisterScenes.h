// Names the scenes and the object templates to their catalogues; called once as the program
// starts (docs/architecture.md).
#pragma once

namespace sb {

void RegisterScenes();

// Each file's own, called by RegisterScenes.
void RegisterBootScene();
void RegisterGorillaSelectionScene();
void RegisterHighScoreScene();
void RegisterIntroScene();
void RegisterLevel3Scene();
void RegisterLevelSelectionScene();
void RegisterLoadingScene();
void RegisterMainMenuScene();
void RegisterSandboxScene();
void RegisterTowerDefenseLevelScenes();
void RegisterTowerDefenseLevelSelectScene();
void RegisterTowerDefenseMenuScene();
void RegisterTutorialScene();

}  // namespace sb
