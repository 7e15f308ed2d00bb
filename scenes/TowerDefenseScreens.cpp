#include "scenes/TowerDefenseScreens.h"

#include <string>

#include "platform/engine/Engine.h"
#include "scenes/MenuWidgets.h"

namespace sb::TowerDefenseScreens {

using namespace MenuWidgets;

SceneFader* Fader() {
    GameObject* canvas = Instantiate("SceneFader", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    return canvas ? canvas->GetComponent<SceneFader>() : nullptr;
}

// A strip of path between build tiles under a high camera.
void MenuBackdrop() {
    MainCamera({0, 26, -30}, {42, 0, 0});
    Prop("Ground", MeshShape::Box, {0.24f, 0.36f, 0.24f, 1}, {0, -0.5f, 10}, {140, 1, 90});
    Prop("Path", MeshShape::Box, {0.72f, 0.64f, 0.48f, 1}, {0, 0.01f, 4}, {90, 0.05f, 4});
    for (int i = 0; i < 12; ++i) {
        const float x = -33.0f + static_cast<float>(i) * 6.0f;
        Prop("Tile" + std::to_string(i * 2), MeshShape::Box, {0.55f, 0.58f, 0.62f, 1}, {x, 0.25f, 10}, {4, 0.5f, 4});
        Prop("Tile" + std::to_string(i * 2 + 1), MeshShape::Box, {0.55f, 0.58f, 0.62f, 1}, {x, 0.25f, -2},
             {4, 0.5f, 4});
    }
}

}  // namespace sb::TowerDefenseScreens
