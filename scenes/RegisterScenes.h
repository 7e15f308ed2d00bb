// Names the scenes and the object templates to their catalogues; called once as the program
// starts (docs/architecture.md).
#pragma once

namespace sb {

void RegisterScenes();

// Each file's own, called by RegisterScenes.
void RegisterFileScenes();  // the scenes that are only their scene file
void RegisterLevel3Scene();
void RegisterMainMenuScene();
void RegisterSandboxScene();
void RegisterTowerDefenseLevelScenes();
void RegisterTutorialScene();

}  // namespace sb
