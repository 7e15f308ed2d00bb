// The level page scene: fifteen level buttons in three rows of five over a
// city backdrop, each with its record (a tick once won, the best time), and
// the back button to the creature page (scenes/LevelSelection.json).
#include "common/SceneNames.h"
#include "platform/engine/Scenes.h"
#include "scenes/RegisterScenes.h"
#include "scenes/SceneFile.h"

namespace sb {
namespace {

void BuildLevelSelection(SceneBuild& build) {
    build.Step([] { BuildSceneFile(SceneNames::kLevelSelection); });
}

}  // namespace

void RegisterLevelSelectionScene() {
    SceneCatalogue::Register(SceneNames::kLevelSelection, SceneNames::kLevelSelectionIndex, BuildLevelSelection);
}

}  // namespace sb
