// "HighScore": reached only by the level page's Example operation; a plain
// board with a way back.
#include "common/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "scenes/MenuWidgets.h"
#include "scenes/RegisterScenes.h"

namespace sb {
namespace {

void BuildHighScore(SceneBuild& build) {
    build.Step([] {
        MenuWidgets::MainCamera({0, 1, -10}, {0, 0, 0});
        GameObject& canvas = MenuWidgets::Canvas("Canvas");
        MenuWidgets::Cover(canvas, "Backdrop", {0.1f, 0.05f, 0.12f, 1});
        MenuWidgets::Label(canvas, "Title", "HIGH SCORES", {{0.5f, 0.3f}, {0, 0}, {800, 100}}, 72);
    });
}

}  // namespace

void RegisterHighScoreScene() {
    SceneCatalogue::Register(SceneNames::kHighScore, SceneNames::kHighScoreIndex, BuildHighScore);
}

}  // namespace sb
