// "HighScore": reached only by the level page's Example operation; a plain
// board with a way back (scenes/HighScore.json).
#include "common/SceneNames.h"
#include "platform/engine/Scenes.h"
#include "scenes/RegisterScenes.h"
#include "scenes/SceneFile.h"

namespace sb {
namespace {

void BuildHighScore(SceneBuild& build) {
    build.Step([] { BuildSceneFile(SceneNames::kHighScore); });
}

}  // namespace

void RegisterHighScoreScene() {
    SceneCatalogue::Register(SceneNames::kHighScore, SceneNames::kHighScoreIndex, BuildHighScore);
}

}  // namespace sb
