// The tower-defence level selector: a button per level (locked beyond the
// highest level reached) and the way back to the module's menu.
#include <string>

#include "platform/engine/Scenes.h"
#include "scenes/MenuWidgets.h"
#include "scenes/RegisterScenes.h"
#include "scenes/TowerDefenseScreens.h"
#include "towerdefense/LevelSelector.h"
#include "towerdefense/TowerDefenseScenes.h"

namespace sb {
namespace {

using namespace MenuWidgets;

constexpr const char* kLevels[] = {TowerDefenseScenes::kMainLevel, TowerDefenseScenes::kLevel02,
                                   TowerDefenseScenes::kLevel03};
constexpr int kLevelCount = static_cast<int>(std::size(kLevels));

void BuildScreen() {
    GameObject& canvas = Canvas("TDLevelSelectCanvas");
    auto& selector = canvas.AddComponent<LevelSelector>();
    Label(canvas, "Title", "SELECT LEVEL", {{0.5f, 0.0f}, {0, 60}, {800, 80}}, 56, Palette::kGold);
    GameObject& row = Panel(canvas, "LevelButtons", {{0.5f, 0.5f}, {0, 0}, {640, 200}}, Palette::kPanel);
    for (int i = 0; i < kLevelCount; ++i) {
        const std::string number = std::to_string(i + 1);
        const glm::vec2 position{static_cast<float>(i - kLevelCount / 2) * 200.0f, 0};
        Button& button =
            TextButton(row, "Level" + number, number, {{0.5f, 0.5f}, position, {160, 140}}, Palette::kAction, 56);
        button.OnClick(selector, "Select", {Value(kLevels[i])});
        selector.levelButtons.emplace_back(&button);
    }
    Button& back = TextButton(canvas, "MenuButton", "MENU", {{0.5f, 1.0f}, {0, -60}, {240, 64}}, Palette::kNeutral);
    SceneFader& fader = TowerDefenseScreens::Fader();
    selector.fader = &fader;
    back.OnClick(fader, "FadeTo", {Value(TowerDefenseScenes::kMenu)});
    Navigable(canvas, &back);
}

void BuildTowerDefenseLevelSelect(SceneBuild& build) {
    build.Step(TowerDefenseScreens::MenuBackdrop);
    build.Step(BuildScreen);
}

}  // namespace

void RegisterTowerDefenseLevelSelectScene() {
    SceneCatalogue::Register(TowerDefenseScenes::kLevelSelect, TowerDefenseScenes::kLevelSelectIndex, BuildTowerDefenseLevelSelect);
}

}  // namespace sb
