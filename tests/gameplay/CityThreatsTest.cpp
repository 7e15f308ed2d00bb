// The city level's file puts gun turrets, soldiers and traffic into several
// levels' content, and traffic through the shared city; all of it wakes with
// its level and goes about its business.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "gameplay/LevelFixture.h"
#include "gameplay/Turret.h"
#include "platform/packages/MapMarker.h"
#include "platform/packages/ShooterKitSoldier.h"
#include "world/MoveOnEditorPath.h"
#include "world/TrafficRoute.h"

namespace sb {
namespace {

class CityThreats : public testing::SandboxTest {
protected:
    template <typename T>
    static int CountUnder(GameObject& root) {
        std::vector<T*> found;
        root.GetComponentsInChildren(found, true);
        return static_cast<int>(found.size());
    }
    static float FarthestTarget(GameObject& root) {
        std::vector<MapMarker*> markers;
        root.GetComponentsInChildren(markers, true);
        float farthest = 0;
        for (const MapMarker* m : markers) farthest = std::max(farthest, glm::length(m->transform().Position()));
        return farthest;
    }
    template <typename T>
    int LevelsWith() {
        int levels = 0;
        for (const Ref<GameObject>& root : Level().levelManager) {
            std::vector<T*> found;
            root->GetComponentsInChildren(found, true);
            if (!found.empty()) ++levels;
        }
        return levels;
    }
};

// Level by level there are never fewer targets, nor fewer guards, nor are the
// targets nearer the start; level 15 outdoes level 3 on all three.
TEST_F(CityThreats, TheLevelsGrowHarderInOrder) {
    SceneManager::LoadScene("Level3");
    Frames(2);
    struct Measure {
        int targets, guards;
        float reach;
    };
    std::vector<Measure> levels;
    for (const Ref<GameObject>& root : Level().levelManager)
        levels.push_back({CountUnder<MapMarker>(*root), CountUnder<Turret>(*root) + CountUnder<ShooterKitSoldier>(*root),
                          FarthestTarget(*root)});
    ASSERT_EQ(levels.size(), 15u);
    for (size_t n = 1; n < levels.size(); ++n) {
        EXPECT_GE(levels[n].targets, levels[n - 1].targets) << "level " << n + 1;
        EXPECT_GE(levels[n].guards, levels[n - 1].guards) << "level " << n + 1;
        EXPECT_GE(levels[n].reach, levels[n - 1].reach - 0.5f) << "level " << n + 1;
    }
    EXPECT_GT(levels[14].targets, levels[2].targets);
    EXPECT_GE(levels[14].guards, 3 * levels[2].guards + 5);
    EXPECT_GT(levels[14].reach, levels[2].reach + 20);
}

TEST_F(CityThreats, SeveralLevelsHaveTurretsSoldiersAndTrafficOfTheirOwn) {
    SceneManager::LoadScene("Level3");
    Frames(2);
    EXPECT_GE(LevelsWith<Turret>(), 3);
    EXPECT_GE(LevelsWith<ShooterKitSoldier>(), 3);
    EXPECT_GE(LevelsWith<TrafficRoute>(), 2);
}

TEST_F(CityThreats, TheChosenLevelsFireAndTrafficWakeWithIt) {
    PlayerPrefs::SetInt("CurrentLevel", 4);
    SceneManager::LoadScene("Level3");
    Frames(2);
    std::vector<MoveOnEditorPath*> cars;
    FindObjectsOfType(cars);
    EXPECT_GE(cars.size(), 3u);  // the city's loop and level 4's
    std::vector<Ref<MoveOnEditorPath>> driving(cars.begin(), cars.end());
    std::vector<glm::vec3> before;
    for (MoveOnEditorPath* car : cars) before.push_back(car->transform().Position());
    std::vector<ShooterKitSoldier*> soldiers;
    FindObjectsOfType(soldiers);
    EXPECT_EQ(soldiers.size(), 2u);
    RunSeconds(2);
    for (size_t i = 0; i < driving.size(); ++i) {
        if (!driving[i]) continue;  // the gorilla may have run one over
        EXPECT_GT(glm::distance(driving[i]->transform().Position(), before[i]), 1) << i;
    }
    std::vector<Turret*> turrets;
    FindObjectsOfType(turrets);
    EXPECT_EQ(turrets.size(), 2u);  // level 4's guards (a turret and a soldier at each target), none of another level's
}

}  // namespace
}  // namespace sb
