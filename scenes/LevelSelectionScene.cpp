// The level page scene: fifteen level buttons in three rows of five over a
// city backdrop, and the back button to the creature page.
#include <string>

#include "common/SceneNames.h"
#include "menus/LevelProgressBadge.h"
#include "menus/levelSelection.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "scenes/MenuWidgets.h"
#include "scenes/RegisterScenes.h"

namespace sb {
namespace {

using namespace MenuWidgets;

constexpr int kColumns = 5;

void BuildBackdrop() {
    MainCamera({0.0f, 10.0f, -20.0f}, {20.0f, 0.0f, 0.0f});
    Prop("Ground", MeshShape::Box, {0.32f, 0.35f, 0.32f, 1.0f}, {0.0f, -0.5f, 20.0f}, {120.0f, 1.0f, 80.0f});
    for (int i = 0; i < 9; ++i) {
        const float height = 6.0f + static_cast<float>((i * 7) % 11) * 1.6f;
        Prop("Building" + std::to_string(i + 1), MeshShape::Box, {0.50f, 0.53f, 0.60f, 1.0f},
             {-32.0f + static_cast<float>(i) * 8.0f, height / 2.0f, 24.0f}, {6.0f, height, 6.0f});
    }
}

// A tick in the button's top-right corner (two green strokes) and the best
// time left along its foot, both filled in from the store when the page opens.
void BuildLevelProgress(GameObject& button, int level) {
    const std::string number = std::to_string(level);
    GameObject& tick = Panel(button, "Level" + number + "Tick", {{1, 0}, {-8, 8}, {30, 30}}, Palette::kClear);
    const glm::vec4 green{0.3f, 0.95f, 0.4f, 1};
    GameObject& shortStroke = Panel(tick, "Level" + number + "TickShort", {{0, 0}, {3, 13}, {5, 12}}, green);
    shortStroke.transform().SetLocalEulerAngles({0, 0, 45});
    GameObject& longStroke = Panel(tick, "Level" + number + "TickLong", {{0, 0}, {13, 3}, {5, 24}}, green);
    longStroke.transform().SetLocalEulerAngles({0, 0, -35});
    for (GameObject* stroke : {&shortStroke, &longStroke}) stroke->GetComponent<Image>()->raycastTarget = false;
    auto& badge = button.AddComponent<LevelProgressBadge>();
    badge.level = level;
    badge.tick = &tick;
    badge.bestTime = &Label(button, "Level" + number + "Best", "", {{0.5f, 1}, {0, -4}, {136, 24}}, 17, Palette::kGold);
}

void BuildLevelButtons(GameObject& grid, levelSelection& page) {
    for (int level = 1; level <= levelSelection::kLevelCount; ++level) {
        const int column = (level - 1) % kColumns;
        const int row = (level - 1) / kColumns;
        const glm::vec2 position{static_cast<float>(column - kColumns / 2) * 170.0f,
                                 static_cast<float>(row - 1) * 130.0f};
        const std::string number = std::to_string(level);
        Button& button = TextButton(grid, "Level" + number, number, {{0.5f, 0.5f}, position, {140, 110}},
                                    Palette::kAction, 48);
        button.OnClick(page, "LoadScene", {Value(level)});
        BuildLevelProgress(button.gameObject(), level);
    }
}

void BuildScreen() {
    GameObject& canvas = Canvas("LevelSelectionCanvas");
    levelSelection& page = canvas.AddComponent<levelSelection>();
    Label(canvas, "Title", "Select Level", {{0.5f, 0.0f}, {0, 28}, {700, 64}}, 50, Palette::kGold);
    Button& back = TextButton(canvas, "BackButton", "BACK", {{0.0f, 0.0f}, {24, 24}, {160, 56}}, Palette::kNeutral);
    back.OnClick(page, "MainMenu");
    Navigable(canvas, &back);
    GameObject& grid = Panel(canvas, "LevelGrid", {{0.5f, 0.5f}, {0, 40}, {900, 440}}, Palette::kPanel);
    BuildLevelButtons(grid, page);
}

void BuildLevelSelection(SceneBuild& build) {
    build.Step(BuildBackdrop);
    build.Step(BuildScreen);
}

}  // namespace

void RegisterLevelSelectionScene() {
    SceneCatalogue::Register(SceneNames::kLevelSelection, SceneNames::kLevelSelectionIndex, BuildLevelSelection);
}

}  // namespace sb
