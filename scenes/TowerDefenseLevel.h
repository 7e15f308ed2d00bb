// Builds a tower-defence level from a small map and its waves: the ground,
// the path with its waypoints, the build tiles, the overhead camera, the
// level's game master (counters, waves, build manager) and its screens.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Scenes.h"
#include "towerdefense/Wave.h"

namespace sb {

struct TowerDefenseLevel {
    // Rows from the far side to the near one: 'S' where enemies come in, 'E' where they
    // leave, '.' the path between them, '#' a build tile, anything else plain ground.
    std::vector<std::string> map;
    std::vector<Wave> waves;
    int startMoney = 400;
    int startLives = 20;
    std::string nextLevel;
    int levelToUnlock = 2;
};

// The scene file of every level's HUD and panels (scenes/TDLevel.json).
inline constexpr const char* kTowerDefenseScreens = "TDLevel";

void BuildTowerDefenseLevel(SceneBuild& build, const TowerDefenseLevel& level);

}  // namespace sb
