// The tower-defence module's menu: play its first level, open the level
// selector, or quit.
#include "platform/engine/Scenes.h"
#include "scenes/MenuWidgets.h"
#include "scenes/RegisterScenes.h"
#include "scenes/TowerDefenseScreens.h"
#include "towerdefense/MainMenu.h"
#include "towerdefense/TowerDefenseScenes.h"

namespace sb {
namespace {

using namespace MenuWidgets;

void BuildScreen() {
    GameObject& canvas = Canvas("TDMenuCanvas");
    auto& menu = canvas.AddComponent<MainMenu>();
    menu.levelToLoad = TowerDefenseScenes::kMainLevel;
    Label(canvas, "Title", "TOWER DEFENCE", {{0.5f, 0.0f}, {0, 80}, {900, 90}}, 72, Palette::kGold);
    GameObject& column = Panel(canvas, "Buttons", {{0.5f, 0.5f}, {0, 60}, {360, 300}}, Palette::kClear);
    TextButton(column, "PlayButton", "PLAY", {{0.5f, 0.0f}, {0, 0}, {320, 80}}, Palette::kPlay, 36)
        .OnClick(menu, "Play");
    Button& levels = TextButton(column, "LevelsButton", "LEVELS", {{0.5f, 0.5f}, {0, 0}, {320, 70}}, Palette::kAction);
    TextButton(column, "QuitButton", "QUIT", {{0.5f, 1.0f}, {0, 0}, {320, 70}}, Palette::kNeutral)
        .OnClick(menu, "Quit");
    SceneFader& fader = TowerDefenseScreens::Fader();
    menu.sceneFader = &fader;
    levels.OnClick(fader, "FadeTo", {Value(TowerDefenseScenes::kLevelSelect)});
    Navigable(canvas);
}

void BuildTowerDefenseMenu(SceneBuild& build) {
    build.Step(TowerDefenseScreens::MenuBackdrop);
    build.Step(BuildScreen);
}

}  // namespace

void RegisterTowerDefenseMenuScene() {
    SceneCatalogue::Register(TowerDefenseScenes::kMenu, TowerDefenseScenes::kMenuIndex, BuildTowerDefenseMenu);
}

}  // namespace sb
