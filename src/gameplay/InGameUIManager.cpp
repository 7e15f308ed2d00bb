#include "gameplay/InGameUIManager.h"

#include <algorithm>
#include <cstdio>

#include "ads/AdsManager.h"
#include "common/BuildSettings.h"
#include "common/SceneNames.h"
#include "common/Tags.h"
#include "gameplay/ClockLabel.h"
#include "gameplay/Cues.h"
#include "gameplay/HudVisibility.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/TargetRewards.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"
#include "platform/services/Application.h"
#include "platform/services/DebugLog.h"
#include "platform/services/PlayerPrefs.h"
#include "progress/LevelProgress.h"
#include "progress/LevelTargets.h"
#include "progress/StoredCount.h"

namespace sb {
namespace {

constexpr float kTimeOfferAt = 5;     // seconds left
constexpr float kHealthOfferAt = 15;  // power left
constexpr int kRateUsSilenced = 10;   // a "Count" at which the rate-us dialog no longer asks

// Rewrites a label only when its text changes, so a steady HUD costs nothing.
void SetLabel(const Ref<Text>& label, const char* text) {
    if (Text* t = label.Get(); t && t->text != text) t->text.assign(text);
}

}  // namespace

SB_REGISTER(InGameUIManager)

void InGameUIManager::Bind(TypeBuilder<InGameUIManager>& t) {
    t.SB_FIELD(PauseScreen)
        .SB_FIELD(WinScreen)
        .SB_FIELD(LooseScreen)
        .SB_FIELD(MiniMapOnOff)
        .SB_FIELD(TargetsValue)
        .SB_FIELD(TargetAchived)
        .SB_FIELD(TimeValue)
        .SB_FIELD(TargetTex)
        .SB_FIELD(TimerTex)
        .SB_FIELD(levelManager)
        .SB_FIELD(TimePower)
        .SB_FIELD(HealthPower)
        .SB_FIELD(isTimeOrHealth)
        .SB_FIELD(isOnce)
        .SB_FIELD(isOnce1)
        .SB_FIELD(isWin)
        .SB_FIELD(isRoaring)
        .SB_OP(PausePress)
        .SB_OP(ResumePress)
        .SB_OP(RetryPress)
        .SB_OP(HomePress)
        .SB_OP(NextLevel)
        .SB_OP(RateUsPress)
        .SB_OP(MoreGames)
        .SB_OP(ReplayPress)
        .SB_OP(WatchVideoTimer)
        .SB_OP(WatchVideoForHealth)
        .SB_OP(CloseHealthTimerPopup)
        .SB_OP(LateCallGorillaSound);
}

// ---- start -----------------------------------------------------------------

void InGameUIManager::Start() {
    InstallTargetRewards();
    StartMusic();
    EnableChosenLevel();
    ReadTargetCount();
    MiniMapOnOff = FindWithTag(Tags::kMiniMap);
}

void InGameUIManager::StartMusic() {
    SoundPlayer* sound = SoundPlayer::Instance();
    if (!sound) return;
    sound->StopMusic("Music1");
    sound->PlayMusic("Ingame");
    sound->PlaySound("Gorilla1");
}

void InGameUIManager::EnableChosenLevel() {
    playedLevel_ = PlayerPrefs::GetInt("CurrentLevel");
    if (levelManager.empty()) return;
    const int stored = playedLevel_;
    // The store is outside input: a level we have no content for plays the nearest one we have.
    const int level = std::clamp(stored, 1, static_cast<int>(levelManager.size()));
    playedLevel_ = level;
    if (level != stored)
        Debug::Log("CurrentLevel " + std::to_string(stored) + " has no content; playing level " + std::to_string(level));
    Show(levelManager[static_cast<size_t>(level - 1)]);
}

// A count below one would win the level in its first frame; such a store
// (a level chosen before any count was written) plays the level's own count.
void InGameUIManager::ReadTargetCount() {
    TargetsValue = PlayerPrefs::GetInt("TargetValue");
    if (TargetsValue >= 1) return;
    const int level = PlayerPrefs::GetInt("CurrentLevel");
    TargetsValue = TargetsForLevel(level);
    Debug::Log("TargetValue " + std::to_string(PlayerPrefs::GetInt("TargetValue")) + " would win level " +
               std::to_string(level) + " at once; it asks for " + std::to_string(TargetsValue));
}

// ---- every frame -----------------------------------------------------------

void InGameUIManager::Update() {
    TimeValue -= Time::deltaTime();
    if (!isOnce1) {
        char progress[32];
        std::snprintf(progress, sizeof progress, "%d / %d", TargetAchived, TargetsValue);
        SetLabel(TargetTex, progress);
    }
    OfferTimeWhenRunningOut();
    OfferHealthWhenLow();
    char clock[16];
    FormatClock(TimeValue, clock, sizeof clock);
    SetLabel(TimerTex, clock);
    FailOnTimeOut();
    WinWhenTargetsDown();
}

// Only one offer per level: time and health share the flag, time asks first.
void InGameUIManager::OfferTimeWhenRunningOut() {
    if (TimeValue <= kTimeOfferAt && !isTimeOrHealth) ShowOffer(TimePower.Get());
}

void InGameUIManager::OfferHealthWhenLow() {
    PlayerManager* creature = PlayerManager::Instance();
    if (creature && creature->gorillaPower <= kHealthOfferAt && !isTimeOrHealth) ShowOffer(HealthPower.Get());
}

void InGameUIManager::ShowOffer(GameObject* panel) {
    isTimeOrHealth = true;
    if (panel) panel->SetActive(true);
    Time::SetTimeScale(0);
}

// The clock stays stopped at zero, even if something resumes the game; only
// leaving the level (home, retry, next) lets the clock run again.
void InGameUIManager::FailOnTimeOut() {
    if (TimeValue > 0 || leaving_) return;
    TimeValue = 0;
    Time::SetTimeScale(0);
    if (isOnce) return;
    Show(LooseScreen);
    Hide(MiniMapOnOff);
    PlayCue("levelFailed");
    isOnce = true;
}

void InGameUIManager::WinWhenTargetsDown() {
    if (TargetAchived < TargetsValue || isOnce1) return;
    isOnce1 = true;
    WriteWinToStore();
    if (PlayerManager* creature = PlayerManager::Instance()) creature->HideAttackButtons();
    StartCoroutine(StartRoaring());
    SetLabel(TargetTex, "Target Completed");
}

void InGameUIManager::WriteWinToStore() {
    AddToStoredInt("Count", 1);
    AddToStoredInt("TotalCoins", kCoinsPerWin);
    LevelProgress::RecordWin(playedLevel_);
}

// The clock keeps running here, so a time-out or the time offer can still
// stop the celebration before its win panel.
Task InGameUIManager::StartRoaring() {
    PlayerManager* creature = PlayerManager::Instance();
    if (creature) creature->HideAttackButtons();
    isRoaring = true;
    if (creature) creature->isAttack = true;
    isWin = true;
    PlayCue("Gorilla2");
    Invoke("LateCallGorillaSound", 3);
    co_await Wait::Seconds(1);
    Time::SetTimeScale(0.3f);
    if (PlayerManager* winner = PlayerManager::Instance(); winner && winner->animator)
        winner->animator->SetTrigger("isWin");
    co_await Wait::Seconds(1);
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->StopMusic("Ingame");
        sound->PlaySound("Win");
    }
    TimeValue += 5;
    co_await Wait::Seconds(1);
    // The level page's best time is the figure this panel shows.
    LevelProgress::RecordTimeLeft(playedLevel_, TimeValue);
    Show(WinScreen);
    Hide(MiniMapOnOff);
    Time::SetTimeScale(0);
}

void InGameUIManager::LateCallGorillaSound() { PlayCue("Gorilla2"); }

// ---- offers ----------------------------------------------------------------

void InGameUIManager::CloseOffers() {
    Hide(TimePower);
    Hide(HealthPower);
    Time::SetTimeScale(1);
}

void InGameUIManager::WatchVideoTimer() {
    CloseOffers();
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardedVideo(RewardType::WatchForTime);
}

void InGameUIManager::WatchVideoForHealth() {
    CloseOffers();
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardedVideo(RewardType::WatchForHealth);
}

void InGameUIManager::CloseHealthTimerPopup() { CloseOffers(); }

// ---- buttons ---------------------------------------------------------------

void InGameUIManager::ClickSound() { PlayCue("Button_Click"); }

// An offer, a result panel or a video asks the player something the pause panel
// would stack over and outlive: pausing waits until it is answered.
bool InGameUIManager::ModalUp() const {
    for (const Ref<GameObject>* panel : {&TimePower, &HealthPower, &WinScreen, &LooseScreen})
        if (const GameObject* p = panel->Get(); p && p->activeInHierarchy()) return true;
    return AdsManager::VideoPlaying();
}

void InGameUIManager::PausePress() {
    if (ModalUp()) return;
    ClickSound();
    Show(PauseScreen);
    Hide(MiniMapOnOff);
    Time::SetTimeScale(0);
}

void InGameUIManager::ResumePress() {
    ClickSound();
    Time::SetTimeScale(1);
    Hide(PauseScreen);
    Show(MiniMapOnOff);
}

void InGameUIManager::RetryPress() {
    ClickSound();
    leaving_ = true;
    Time::SetTimeScale(1);
    SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex);
}

void InGameUIManager::HomePress() {
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("Button_Click");
        sound->StopMusic("Ingame");
    }
    leaving_ = true;
    Time::SetTimeScale(1);
    SceneManager::LoadScene(SceneNames::kMainMenu);
}

void InGameUIManager::NextLevel() {
    ClickSound();
    leaving_ = true;
    Time::SetTimeScale(1);
    SceneManager::LoadScene(SceneNames::kGorillaSelection);
}

void InGameUIManager::RateUsPress() {
    ClickSound();
    PlayerPrefs::SetInt("Count", kRateUsSilenced);
    Application::OpenURL(BuildSettings::kAppStoreLink);
}

void InGameUIManager::MoreGames() {
    ClickSound();
    Application::OpenURL(BuildSettings::kDeveloperStoreLink);
}

// The recording plays after this frame; at its end the level stands as it does now.
void InGameUIManager::ReplayPress() {
    ClickSound();
    if (replayWatcher_) replayWatcher_();
    else Debug::Warn("REPLAY: this program watches no levels again");
}

}  // namespace sb
