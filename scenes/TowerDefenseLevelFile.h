// The tower-defence levels as data: towerdefense/levels.json under the data
// folder lists, for each level scene, its map (rows of characters, see
// TowerDefenseLevel), its waves and its purse (assets/README.md).
//
//   { "levels": [ { "scene": "MainLevel", "startMoney": 400, "startLives": 20,
//                   "nextLevel": "Level02", "levelToUnlock": 2,
//                   "waves": [ { "enemy": "TDEnemy", "count": 3, "rate": 1 } ],
//                   "map": [ " ### ", "S...E", " ### " ] } ] }
#pragma once

#include <string>
#include <vector>

#include "scenes/TowerDefenseLevel.h"

namespace sb {

struct TowerDefenseLevelFile {
    std::string file;
    std::vector<std::pair<std::string, TowerDefenseLevel>> levels;  // by scene name
    std::vector<std::string> problems;  // every error line "FILE:LINE: ENTRY: ..." met while reading
};

TowerDefenseLevelFile ParseTowerDefenseLevels(const std::string& text, const std::string& file);
TowerDefenseLevelFile ReadTowerDefenseLevels(const std::string& path);

// The game's own file (towerdefense/levels.json under the data folder).
std::string TowerDefenseLevelPath();

}  // namespace sb
