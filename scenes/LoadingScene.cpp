// The loading screen: its label and the progress bar drawn from "_Progress".
#include "common/SceneNames.h"
#include "flow/LoadGameScript.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/ui/Material.h"
#include "scenes/MenuWidgets.h"
#include "scenes/RegisterScenes.h"

namespace sb {
namespace {

void BuildLoading(SceneBuild& build) {
    build.Step([] {
        MenuWidgets::MainCamera({0, 1, -10}, {0, 0, 0});
        GameObject& canvas = MenuWidgets::Canvas("Canvas");
        MenuWidgets::Cover(canvas, "Backdrop", {0.08f, 0.1f, 0.08f, 1});
        // The anchor is also the pivot, so on the 720-unit reference height the label spans 396 to
        // 456 (432 less 0.6 of its 60, and 60 on) and the bar spans 484.4 to 512.4, which keeps
        // the two apart.
        Text& label = MenuWidgets::Label(canvas, "LoadingText", "", {{0.5f, 0.6f}, {0, 0}, {600, 60}}, 40);
        Image& bar = MenuWidgets::Bar(canvas, "ProgressBar", {{0.5f, 0.7f}, {0, 0}, {600, 28}}, MenuWidgets::Palette::kPlay);
        bar.fillAmount = 0;  // drawn from the material's "_Progress"
        Material& material = bar.gameObject().AddComponent<Material>();
        LoadGameScript& loader = Engine::Get().CreateObject("LoadGameScript").AddComponent<LoadGameScript>();
        // The loader holds plain pointers into this scene's widgets, so the label and the bar's
        // material have to exist before it is wired.
        loader._loadingText = &label;
        loader._ProgressBar = &material;
    });
}

}  // namespace

void RegisterLoadingScene() {
    SceneCatalogue::Register(SceneNames::kLoading, SceneNames::kLoadingIndex, BuildLoading);
}

}  // namespace sb
