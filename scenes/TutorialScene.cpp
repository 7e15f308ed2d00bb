// The first level: the same city as "Level3", plus the hand-over that moves
// the player on to it, and the prompts that teach the controls on the way
// (scenes/Tutorial.json: the prompt strip under the HUD's top row, the banner
// across the middle).
#include "common/SceneNames.h"
#include "platform/engine/Scenes.h"
#include "platform/services/DataPaths.h"
#include "scenes/LevelLayout.h"
#include "scenes/RegisterScenes.h"
#include "scenes/SceneFile.h"

namespace sb {
namespace {

void BuildTutorial(SceneBuild& build) {
    BuildCityLevel(build, DataPaths::Asset("levels/level3.json").c_str());
    build.Step([] { BuildSceneFile(SceneNames::kTutorial); });
}

}  // namespace

void RegisterTutorialScene() {
    SceneCatalogue::Register(SceneNames::kTutorial, SceneNames::kTutorialIndex, BuildTutorial);
}

}  // namespace sb
