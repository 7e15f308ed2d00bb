// Pieces every tower-defence scene shares: the scene fader's full-screen
// cover (built last, so it lies over everything) and the menus' backdrop.
#pragma once

#include "platform/packages/SceneFader.h"

namespace sb::TowerDefenseScreens {

SceneFader& Fader();
void MenuBackdrop();

}  // namespace sb::TowerDefenseScreens
