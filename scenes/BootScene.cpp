// The first scene: the title card while the first-run defaults are written.
#include "common/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "progress/VideoHandler.h"
#include "scenes/MenuWidgets.h"
#include "scenes/RegisterScenes.h"

namespace sb {
namespace {

// The step captures nothing and works from constants and the engine alone, so it does not depend
// on `build` or any local outliving this call. The canvas has to be made first because the
// backdrop and both labels are attached to it.
void BuildBoot(SceneBuild& build) {
    build.Step([] {
        MenuWidgets::MainCamera({0, 1, -10}, {0, 0, 0});
        GameObject& canvas = MenuWidgets::Canvas("Canvas");
        MenuWidgets::Cover(canvas, "Backdrop", {0.05f, 0.07f, 0.1f, 1});
        MenuWidgets::Label(canvas, "Title", "SILVERBACK", {{0.5f, 0.45f}, {0, 0}, {900, 120}}, 96, {0.95f, 0.8f, 0.3f, 1});
        MenuWidgets::Label(canvas, "Tagline", "the city is yours to smash", {{0.5f, 0.58f}, {0, 0}, {900, 60}}, 32);
        Engine::Get().CreateObject("VideoHandler").AddComponent<VideoHandler>();
    });
}

}  // namespace

// Nothing in this file registers itself at start-up, so the catalogue gets this scene from here
// only when this is called.
void RegisterBootScene() {
    SceneCatalogue::Register(SceneNames::kBoot, SceneNames::kBootIndex, BuildBoot);
}

}  // namespace sb
