// The main menu scene: a city skyline with the silverback in front, the title
// panel (coins and a coin video, play, settings, outbound links), the
// settings panel with the sound switch and the banner button, and the rate-us
// dialog over everything, which opens only when the rate-us counter asks
// (scenes/MainMenu.json).
#include "common/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "scenes/RegisterScenes.h"
#include "scenes/SceneFile.h"

namespace sb {
namespace {

// The coin video pays through the ads manager, which outlives this scene.
void BuildAdsManager() { Instantiate("AdsManager", {}, {}); }

void BuildMainMenu(SceneBuild& build) {
    build.Step(BuildAdsManager);
    build.Step([] { BuildSceneFile(SceneNames::kMainMenu); });
}

}  // namespace

void RegisterMainMenuScene() {
    SceneCatalogue::Register(SceneNames::kMainMenu, SceneNames::kMainMenuIndex, BuildMainMenu);
}

}  // namespace sb
