// Pieces every tower-defence scene shares: the scene fader's full-screen
// cover (built last, so it lies over everything; the "SceneFader" template)
// and the menus' backdrop.
#pragma once

#include "platform/packages/SceneFader.h"

namespace sb::TowerDefenseScreens {

// Null (after the template registry said why) when the template is missing.
SceneFader* Fader();
void MenuBackdrop();

}  // namespace sb::TowerDefenseScreens
