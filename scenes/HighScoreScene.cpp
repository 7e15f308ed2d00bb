// "HighScore": reached only by the level page's Example operation; a plain
// board with a way back.
#include "flow/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "scenes/ScreenKit.h"

namespace sb {
namespace {

void BuildHighScore(SceneBuild& build) {
    build.Step([] {
        kit::MakeCamera("Main Camera", {0, 1, -10}, {0, 0, 0});
        GameObject& canvas = kit::MakeCanvas("Canvas");
        kit::MakePanel(canvas, "Backdrop", {{0.5f, 0.5f}, {0, 0}, {4000, 4000}}, {0.1f, 0.05f, 0.12f, 1});
        kit::MakeLabel(canvas, "Title", "HIGH SCORES", {{0.5f, 0.3f}, {0, 0}, {800, 100}}, 72);
    });
}

}  // namespace

SB_SCENE(SceneNames::kHighScore, SceneNames::kHighScoreIndex, BuildHighScore)

}  // namespace sb
