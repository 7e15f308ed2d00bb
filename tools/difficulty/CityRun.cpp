#include "difficulty/CityRun.h"

#include "app/Autopilot.h"
#include "gameplay/InGameUIManager.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"
#include "platform/services/PlayerPrefs.h"
#include "progress/LevelTargets.h"

namespace sb::difficulty {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrameLimit = 60 * 300;  // far past any clock the bonuses can stretch
constexpr float kIdleLook = 60;        // game seconds: when the idle player's health is read

bool Shown(const Ref<GameObject>& panel) { return panel && panel->activeInHierarchy(); }

// The idle player only closes a video offer (which would stop the clock for good).
void DeclineOffers(InGameUIManager& level) {
    if (Shown(level.TimePower) || Shown(level.HealthPower)) level.CloseHealthTimerPopup();
}

void StartLevel(int level) {
    Engine::Reset();
    PlayerPrefs::Open(":memory:");
    PlayerPrefs::SetInt("CurrentLevel", level);
    PlayerPrefs::SetInt("TargetValue", TargetsForLevel(level));
    Random::Seed(1);
    SceneManager::LoadScene("Level3");
}

}  // namespace

CityResult PlayCityLevel(int levelNumber, Player player) {
    CityResult result;
    result.level = levelNumber;
    result.player = player;
    StartLevel(levelNumber);
    Autopilot pilot([](const std::string&) {});
    float played = 0;  // game seconds since the level started
    float lastPower = -1;
    for (int frame = 0; frame < kFrameLimit; ++frame) {
        Engine::Get().RunFrame(kFrame);
        InGameUIManager* level = InGameUIManager::Instance();
        PlayerManager* gorilla = PlayerManager::Instance();
        if (!level || !gorilla) continue;
        if (lastPower < 0) lastPower = gorilla->gorillaPower;
        if (gorilla->gorillaPower < lastPower) result.damageTaken += lastPower - gorilla->gorillaPower;
        lastPower = gorilla->gorillaPower;
        if (!result.healthAfter60 && played >= kIdleLook) result.healthAfter60 = gorilla->gorillaPower;
        if (!result.knockedOutAt && gorilla->isdead) result.knockedOutAt = played;
        if (!level->isOnce1) result.secondsToWin = played;
        played += Time::deltaTime();
        const bool won = Shown(level->WinScreen);
        if (won || Shown(level->LooseScreen)) {
            result.won = won;
            result.healthLeft = gorilla->gorillaPower;
            break;
        }
        if (player == Player::Autopilot) pilot.Step();
        else DeclineOffers(*level);
    }
    Engine::Reset();  // lets go of the level (and the keys the autopilot held) before the next run
    return result;
}

}  // namespace sb::difficulty
