// The level controller: enables the chosen level's content, counts the clock
// down, shows target progress and time, offers one rewarded video when time
// or health run low, fails the level on time-out and plays the win sequence
// when enough targets are down.  It also carries the HUD's buttons.
#pragma once

#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/Instance.h"
#include "platform/engine/Task.h"
#include "platform/ui/Text.h"

namespace sb {

class InGameUIManager : public Behaviour {
    SB_TYPE(InGameUIManager, Behaviour)
public:
    static constexpr int kCoinsPerWin = 1000;

    Ref<GameObject> PauseScreen;
    Ref<GameObject> WinScreen;
    Ref<GameObject> LooseScreen;
    Ref<GameObject> MiniMapOnOff;  // the HUD object tagged "MiniMap", found at start
    int TargetsValue = 0;
    int TargetAchived = 0;
    float TimeValue = 120;
    Ref<Text> TargetTex;
    Ref<Text> TimerTex;
    std::vector<Ref<GameObject>> levelManager;  // content root of level n at n - 1
    Ref<GameObject> TimePower;    // offer: a video for more time
    Ref<GameObject> HealthPower;  // offer: a video for full health
    bool isTimeOrHealth = false;
    bool isOnce = false;   // the time-out has been handled
    bool isOnce1 = false;  // the win has been handled
    bool isWin = false;
    bool isRoaring = false;

    static inline InstanceSlot<InGameUIManager> instance;
    static InGameUIManager* Instance() { return instance.Get(); }
    static void SetInstance(InGameUIManager* m) { instance.Set(m); }

    void Start() override;
    void Update() override;

    void PausePress();
    void ResumePress();
    void RetryPress();
    void HomePress();
    void NextLevel();
    void RateUsPress();
    void MoreGames();
    void ReplayPress();  // watch the level again from its start, then back to this panel
    // Watching lives above the game: the program installs what REPLAY asks for.
    using ReplayWatcher = void (*)();
    static void SetReplayWatcher(ReplayWatcher watcher) { replayWatcher_ = watcher; }
    void WatchVideoTimer();
    void WatchVideoForHealth();
    void CloseHealthTimerPopup();
    void LateCallGorillaSound();

    static void Bind(TypeBuilder<InGameUIManager>& t);

private:
    void StartMusic();
    void EnableChosenLevel();
    void ReadTargetCount();
    void OfferTimeWhenRunningOut();
    void OfferHealthWhenLow();
    void ShowOffer(GameObject* panel);
    bool ModalUp() const;
    void CloseOffers();
    void RefreshLabels();
    void FailOnTimeOut();
    void WinWhenTargetsDown();
    void WriteWinToStore();
    void ClickSound();

    Task StartRoaring();

    static inline ReplayWatcher replayWatcher_ = nullptr;
    int playedLevel_ = 1;  // the level whose content was enabled
    bool leaving_ = false;  // a result button was pressed: the next scene is on its way
};

}  // namespace sb
