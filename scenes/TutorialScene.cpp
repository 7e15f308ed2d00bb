// The first level: the same city as "Level3", plus the hand-over that moves
// the player on to it.
#include "flow/SceneNames.h"
#include "flow/TutorialHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/services/DataPaths.h"
#include "scenes/LevelLayout.h"

namespace sb {
namespace {

void BuildTutorial(SceneBuild& build) {
    BuildCityLevel(build, DataPaths::Asset("levels/level3.json").c_str());
    build.Step([] { Engine::Get().CreateObject("Tutorial").AddComponent<TutorialHandler>(); });
}

}  // namespace

SB_SCENE(SceneNames::kTutorial, SceneNames::kTutorialIndex, BuildTutorial)

}  // namespace sb
