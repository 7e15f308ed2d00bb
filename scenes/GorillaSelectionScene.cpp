// The creature page scene: five gorillas on pedestals in a row, a camera stand
// in front of each for the gliding camera, and the selection panel with the
// browse arrows, the shown gorilla's name and stat bars, the play button (or,
// for the second gorilla until the player subscribes, the subscribe button),
// the coin balance, the back button and a rate-us question
// (scenes/GorillaSelection.json).
#include "common/SceneNames.h"
#include "platform/engine/Scenes.h"
#include "scenes/RegisterScenes.h"
#include "scenes/SceneFile.h"

namespace sb {
namespace {

void BuildGorillaSelection(SceneBuild& build) {
    build.Step([] { BuildSceneFile(SceneNames::kGorillaSelection); });
}

}  // namespace

void RegisterGorillaSelectionScene() {
    SceneCatalogue::Register(SceneNames::kGorillaSelection, SceneNames::kGorillaSelectionIndex, BuildGorillaSelection);
}

}  // namespace sb
