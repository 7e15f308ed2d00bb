// The tower-defence levels: "MainLevel", "Level02" and "Level03", each a map,
// its waves and its purse.  Completing a level unlocks the next one.
#include "platform/engine/Scenes.h"
#include "scenes/RegisterScenes.h"
#include "scenes/TowerDefenseLevel.h"
#include "scenes/TowerDefenseTemplates.h"
#include "towerdefense/TowerDefenseScenes.h"

namespace sb {
namespace {

namespace Names = TowerDefenseTemplates;

Wave Plain(int count, float rate) { return {{Names::kEnemy}, count, rate}; }
Wave Fast(int count, float rate) { return {{Names::kFastEnemy}, count, rate}; }
Wave Tough(int count, float rate) { return {{Names::kToughEnemy}, count, rate}; }

const TowerDefenseLevel kMainLevel{
    {
        " ######### ",
        "S........##",
        "########.# ",
        " #.......# ",
        " #.####### ",
        " #......## ",
        " ######.## ",
        "E.......#  ",
        " #######   ",
    },
    {Plain(3, 1), Plain(5, 1.5f), Fast(6, 2), Plain(8, 2), Tough(2, 0.5f)},
    400,
    20,
    TowerDefenseScenes::kLevel02,
    2,
};

const TowerDefenseLevel kLevel02{
    {
        "  S   ###   ",
        " #.# #...#  ",
        " #.# #.#.#  ",
        " #.# #.#.#  ",
        " #.###.#.## ",
        " #.....#..E ",
        " ####### ## ",
    },
    {Plain(5, 1.5f), Fast(8, 2.5f), Plain(10, 2), Tough(3, 0.6f), Fast(12, 3), Tough(5, 0.8f)},
    500,
    15,
    TowerDefenseScenes::kLevel03,
    3,
};

const TowerDefenseLevel kLevel03{
    {
        "############# ",
        "S...........# ",
        "###########.# ",
        "#.........#.# ",
        "#.#######.#.# ",
        "#.#  E..#.#.# ",
        "#.#####.#.#.# ",
        "#.......#...# ",
        "######### ### ",
    },
    {Fast(8, 2), Plain(12, 2.5f), Tough(4, 0.7f), Fast(16, 3.5f), Tough(6, 1), Plain(20, 4), Tough(10, 1.2f)},
    650,
    10,
    TowerDefenseScenes::kLevelSelect,
    3,
};

void BuildMainLevel(SceneBuild& build) { BuildTowerDefenseLevel(build, kMainLevel); }
void BuildLevel02(SceneBuild& build) { BuildTowerDefenseLevel(build, kLevel02); }
void BuildLevel03(SceneBuild& build) { BuildTowerDefenseLevel(build, kLevel03); }

}  // namespace

void RegisterTowerDefenseLevelScenes() {
    SceneCatalogue::Register(TowerDefenseScenes::kMainLevel, TowerDefenseScenes::kMainLevelIndex, BuildMainLevel);
    SceneCatalogue::Register(TowerDefenseScenes::kLevel02, TowerDefenseScenes::kLevel02Index, BuildLevel02);
    SceneCatalogue::Register(TowerDefenseScenes::kLevel03, TowerDefenseScenes::kLevel03Index, BuildLevel03);
}

}  // namespace sb
