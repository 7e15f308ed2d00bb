#include "difficulty/DefenceRun.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scenes.h"
#include "platform/packages/BuildManagerShop.h"
#include "platform/services/DebugLog.h"
#include "platform/services/PlayerPrefs.h"
#include "towerdefense/GameManager.h"
#include "towerdefense/Node.h"
#include "towerdefense/PlayerStats.h"

namespace sb::difficulty {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrameLimit = 60 * 60 * 10;  // ten minutes of waves is far more than any map sends

// Takes the step if the purse allows it now; false: wait and try again next frame.
bool TryStep(const BuildStep& step) {
    GameObject* tile = Engine::Get().Find(step.tile);
    Node* node = tile ? tile->GetComponent<Node>() : nullptr;
    Shop* shop = FindObjectOfType<Shop>();
    if (!node || !shop) {
        Debug::Error("difficulty_table: no tile " + step.tile + " or no shop in " + SceneManager::GetActiveScene().name +
                     "; the step is skipped");
        return true;
    }
    if (step.blueprint == kUpgradeStep) {
        if (!node->BuiltBlueprint() || PlayerStats::Money < node->BuiltBlueprint()->upgradeCost) return false;
        node->UpgradeTurret();
        return true;
    }
    if (step.blueprint < 0 || static_cast<size_t>(step.blueprint) >= shop->blueprints.size()) {
        Debug::Error("difficulty_table: the shop has no turret " + std::to_string(step.blueprint) + "; the step is skipped");
        return true;
    }
    const TurretBlueprint& blueprint = shop->blueprints[static_cast<size_t>(step.blueprint)];
    if (PlayerStats::Money < blueprint.cost) return false;
    node->BuildTurret(blueprint);
    return true;
}

std::vector<BuildStep> Turrets(const std::vector<const char*>& tiles) {
    std::vector<BuildStep> steps;
    for (const char* tile : tiles) steps.push_back({tile, 0});
    return steps;
}

// The same turrets, each then upgraded in the order they were built.
std::vector<BuildStep> Upgraded(std::vector<BuildStep> steps) {
    for (size_t i = 0, n = steps.size(); i < n; ++i) steps.push_back({steps[i].tile, kUpgradeStep});
    return steps;
}

}  // namespace

DefenceResult PlayDefence(const BuildOrder& order) {
    Engine::Reset();
    PlayerPrefs::Open(":memory:");
    Random::Seed(1);
    SceneManager::LoadScene(order.scene);
    DefenceResult result;
    size_t next = 0;
    int framesInLevel = 0;
    for (int frame = 0; frame < kFrameLimit; ++frame) {
        Engine::Get().RunFrame(kFrame);
        GameManager* game = FindObjectOfType<GameManager>();
        if (!game) continue;
        // The module's counters outlive scenes: they are the level's own once its first frame has run.
        if (++framesInLevel < 2) continue;
        while (next < order.steps.size() && TryStep(order.steps[next])) ++next;
        if (GameManager::GameIsOver) {
            result.won = game->completeLevelUI && game->completeLevelUI->activeInHierarchy();
            break;
        }
    }
    result.livesLeft = std::max(PlayerStats::Lives, 0);
    result.wavesSurvived = PlayerStats::Rounds;
    result.enemiesDestroyed = PlayerStats::EnemiesDestroyed;
    result.moneySpent = PlayerStats::MoneySpent;
    Engine::Reset();
    return result;
}

bool Held(const BuildOrder& order, const DefenceResult& result) {
    return result.won && result.livesLeft >= order.livesToKeep;
}

// The first map is lost without turrets and needs three well placed to keep 15 lives; the
// later ones are lost with every coin spent on more turrets and held with fewer, upgraded.
std::vector<BuildOrder> DefenceOrders() {
    constexpr int kKeep = 15;
    const std::vector<BuildStep> first{{"Node27", 0}, {"Node22", 0}, {"Node32", 0}};
    return {
        {"MainLevel", "no turret", {}, kKeep, false},
        {"MainLevel", "two turrets", {first[0], first[1]}, kKeep, false},
        {"MainLevel", "three turrets", first, kKeep, true},
        {"Level02", "four turrets", Turrets({"Node11", "Node16", "Node22", "Node9"}), 1, false},
        {"Level02", "eight turrets", Turrets({"Node11", "Node16", "Node22", "Node9", "Node10", "Node20", "Node13", "Node12"}), 1, false},
        {"Level02", "four turrets, upgraded", Upgraded(Turrets({"Node11", "Node16", "Node22", "Node9"})), 1, true},
        {"Level03", "four turrets", Turrets({"Node20", "Node21", "Node22", "Node23"}), 1, false},
        {"Level03", "eight turrets", Turrets({"Node20", "Node21", "Node22", "Node23", "Node33", "Node34", "Node47", "Node48"}), 1, false},
        {"Level03", "four turrets, upgraded", Upgraded(Turrets({"Node20", "Node21", "Node22", "Node23"})), 1, true},
    };
}

}  // namespace sb::difficulty
