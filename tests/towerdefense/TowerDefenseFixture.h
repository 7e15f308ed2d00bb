// A fresh tower-defence world for each test: the module's shared counters
// cleared, plus stand-in templates (a walker enemy, two turrets, an effect
// tagged by its own name so a test can count them) and a path builder.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/packages/BuildManager.h"
#include "support/EngineFixture.h"
#include "towerdefense/EnemyMovement.h"
#include "towerdefense/EnemyTurret.h"
#include "towerdefense/GameManager.h"
#include "towerdefense/PlayerStats.h"
#include "towerdefense/WaveSpawner.h"
#include "towerdefense/Waypoints.h"

namespace sb::testing {

inline constexpr const char* kWalker = "test.Walker";            // an "Enemy" with health and a path to walk
inline constexpr const char* kGun = "test.Gun";                  // a built turret
inline constexpr const char* kGunUpgraded = "test.GunUpgraded";  // what it becomes
inline constexpr const char* kPuff = "test.Puff";                // an effect, tagged "test.Puff"
void RegisterStandIns();

class TowerDefenseTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterStandIns();
        Input::Reset();
        ResetShared();
    }
    void TearDown() override {
        Input::Reset();
        GameTest::TearDown();
        ResetShared();
    }

    static void ResetShared() {
        PlayerStats::Money = 0;
        PlayerStats::Lives = 0;
        PlayerStats::Rounds = 0;
        WaveSpawner::EnemiesAlive = 0;
        GameManager::GameIsOver = false;
        Waypoints::points.clear();
        BuildManager::instance.Set(nullptr);
    }

    // A path object whose children are the given waypoints, in order (the path takes its
    // children when it is created, so they come first).
    static GameObject& Path(const std::vector<glm::vec3>& points) {
        GameObject& path = Make("Waypoints");
        for (const glm::vec3& p : points) {
            GameObject& point = Engine::Get().CreateObject("Waypoint", &path.transform());
            point.transform().SetPosition(p);
        }
        path.AddComponent<Waypoints>();
        return path;
    }

    static GameObject& Spawn(std::string_view templateName, glm::vec3 at = glm::vec3(0)) {
        GameObject* made = Instantiate(templateName, at, glm::quat(1, 0, 0, 0));
        EXPECT_NE(made, nullptr);
        return *made;
    }
    static EnemyTurret& Walker(glm::vec3 at = glm::vec3(0)) { return *Spawn(kWalker, at).GetComponent<EnemyTurret>(); }

    static int Count(const char* tag) { return Engine::Get().CountWithTag(tag); }
    static int Logged(std::string_view line) {
        int n = 0;
        for (const auto& l : Debug::Captured()) n += l == line;
        return n;
    }
};

}  // namespace sb::testing
