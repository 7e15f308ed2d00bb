// One tower-defence map played headless to its result panel with a fixed build order:
// each step (a turret of the shop's list on a tile, or the upgrade of a tile's turret) is
// taken as soon as the purse allows it, in order, the waves as the map's data sends them.
#pragma once

#include <string>
#include <vector>

namespace sb::difficulty {

inline constexpr int kUpgradeStep = -1;  // a step's blueprint that upgrades the tile's turret

struct BuildStep {
    std::string tile;   // the map's tile, "Node27"
    int blueprint = 0;  // the shop's turret (0 standard, 1 missile, 2 laser), or kUpgradeStep
};

struct BuildOrder {
    std::string scene;  // "MainLevel", "Level02", "Level03"
    std::string name;   // what the order is, for the table
    std::vector<BuildStep> steps;
    int livesToKeep = 1;  // holding the map means winning it with at least these lives
    bool holds = true;    // what the map's waves are made for: this order holds, or falls short
};

struct DefenceResult {
    bool won = false;
    int livesLeft = 0;
    int wavesSurvived = 0;
    int enemiesDestroyed = 0;
    int moneySpent = 0;
};

DefenceResult PlayDefence(const BuildOrder& order);

// The orders the table plays: per map, those that fall short and one that holds.
std::vector<BuildOrder> DefenceOrders();

bool Held(const BuildOrder& order, const DefenceResult& result);

}  // namespace sb::difficulty
