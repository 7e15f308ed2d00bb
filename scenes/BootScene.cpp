// The first scene: the title card while the first-run defaults are written.
#include "flow/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "progress/VideoHandler.h"
#include "scenes/ScreenKit.h"

namespace sb {
namespace {

void BuildBoot(SceneBuild& build) {
    build.Step([] {
        kit::MakeCamera("Main Camera", {0, 1, -10}, {0, 0, 0});
        GameObject& canvas = kit::MakeCanvas("Canvas");
        kit::MakePanel(canvas, "Backdrop", {{0.5f, 0.5f}, {0, 0}, {4000, 4000}}, {0.05f, 0.07f, 0.1f, 1});
        kit::MakeLabel(canvas, "Title", "SILVERBACK", {{0.5f, 0.45f}, {0, 0}, {900, 120}}, 96, {0.95f, 0.8f, 0.3f, 1});
        kit::MakeLabel(canvas, "Tagline", "the city is yours to smash", {{0.5f, 0.58f}, {0, 0}, {900, 60}}, 32);
        Engine::Get().CreateObject("VideoHandler").AddComponent<VideoHandler>();
    });
}

}  // namespace

SB_SCENE(SceneNames::kBoot, SceneNames::kBootIndex, BuildBoot)

}  // namespace sb
