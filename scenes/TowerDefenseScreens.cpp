/*
 * Instantiates a new fader object at the origin on each call and returns its SceneFader component.
 */
#include "scenes/TowerDefenseScreens.h"

#include "platform/engine/Engine.h"

namespace sb::TowerDefenseScreens {

SceneFader* Fader() {
    GameObject* canvas = Instantiate("SceneFader", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    return canvas ? canvas->GetComponent<SceneFader>() : nullptr;
}

}  // namespace sb::TowerDefenseScreens
