// "HighScore": reached only by the level page's Example operation; a plain
// board with a way back (scenes/HighScore.json).
#include "flow/SceneNames.h"
#include "platform/engine/Scenes.h"
#include "scenes/SceneFile.h"

namespace sb {
namespace {

void BuildHighScore(SceneBuild& build) {
    build.Step([] { BuildSceneFile(SceneNames::kHighScore); });
}

}  // namespace

SB_SCENE(SceneNames::kHighScore, SceneNames::kHighScoreIndex, BuildHighScore)

}  // namespace sb
