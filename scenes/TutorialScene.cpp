// The first level: the same city as "Level3", plus the hand-over that moves
// the player on to it, and the prompts that teach the controls on the way.
#include "common/SceneNames.h"
#include "flow/TutorialHandler.h"
#include "flow/TutorialPrompt.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/services/DataPaths.h"
#include "scenes/LevelLayout.h"
#include "scenes/MenuWidgets.h"
#include "scenes/RegisterScenes.h"

namespace sb {
namespace {

using MenuWidgets::Palette::kGold;
using MenuWidgets::Palette::kShade;

// The prompt sits under the HUD's top row; the banner across the middle.
void BuildPrompts() {
    GameObject& canvas = MenuWidgets::Canvas("TutorialCanvas");
    GameObject& strip = MenuWidgets::Panel(canvas, "TutorialPromptStrip", {{0.5f, 0}, {0, 88}, {820, 56}}, kShade);
    auto& teacher = canvas.AddComponent<TutorialPrompt>();
    teacher.prompt = &MenuWidgets::Label(strip, "TutorialPrompt", "", {{0.5f, 0.5f}, {0, 0}, {800, 50}}, 26);
    GameObject& banner = MenuWidgets::Panel(canvas, "TutorialBanner", {{0.5f, 0.5f}, {0, -60}, {760, 110}}, kShade);
    MenuWidgets::Label(banner, "TutorialBannerText", "LEVEL 1 STARTS NOW!", {{0.5f, 0.5f}, {0, 0}, {740, 90}}, 54,
                       kGold);
    teacher.banner = &banner;
}

void BuildTutorial(SceneBuild& build) {
    BuildCityLevel(build, DataPaths::Asset("levels/level3.json").c_str());
    build.Step([] { Engine::Get().CreateObject("Tutorial").AddComponent<TutorialHandler>(); });
    build.Step(BuildPrompts);
}

}  // namespace

void RegisterTutorialScene() {
    SceneCatalogue::Register(SceneNames::kTutorial, SceneNames::kTutorialIndex, BuildTutorial);
}

}  // namespace sb
