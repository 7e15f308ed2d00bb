// The intro: a short title sequence with a skip button.
#include "common/SceneNames.h"
#include "flow/IntroHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "scenes/MenuWidgets.h"
#include "scenes/RegisterScenes.h"

namespace sb {
namespace {

// Builds the whole intro in a single step. The handler is created before the button because the
// button's click is bound to that very object.
void BuildIntro(SceneBuild& build) {
    build.Step([] {
        MenuWidgets::MainCamera({0, 1, -10}, {0, 0, 0});
        IntroHandler& intro = Engine::Get().CreateObject("IntroHandler").AddComponent<IntroHandler>();
        GameObject& canvas = MenuWidgets::Canvas("Canvas");
        MenuWidgets::Cover(canvas, "Backdrop", {0.02f, 0.02f, 0.05f, 1});
        MenuWidgets::Label(canvas, "Story", "A giant wakes beneath the city...", {{0.5f, 0.45f}, {0, 0}, {1000, 120}}, 44)
            .wrap = true;  // the story's lines break rather than shrink
        Button& skip = MenuWidgets::TextButton(canvas, "Skip", "SKIP", {{1, 1}, {-30, -30}, {180, 64}}, MenuWidgets::Palette::kNeutral);
        // The method is named by text, so renaming SkipIntro in the handler means changing it here
        // too.
        skip.OnClick(intro, "SkipIntro");
        MenuWidgets::Navigable(canvas, &skip);
    });
}

}  // namespace

// Passes the builder itself, uncalled, under the scene's name and index.
void RegisterIntroScene() {
    SceneCatalogue::Register(SceneNames::kIntro, SceneNames::kIntroIndex, BuildIntro);
}

}  // namespace sb
