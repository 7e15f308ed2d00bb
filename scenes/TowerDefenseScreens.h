// The tower-defence level's scene fader: its full-screen cover (built last,
// so it lies over everything; the "SceneFader" template).
#pragma once

#include "platform/packages/SceneFader.h"

namespace sb::TowerDefenseScreens {

// Null (after the template registry said why) when the template is missing.
SceneFader* Fader();

}  // namespace sb::TowerDefenseScreens
