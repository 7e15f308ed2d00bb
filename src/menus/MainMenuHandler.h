// The main menu's controller: menu music with a plane and a helicopter passing
// now and then, the title and settings panels, the coin balance, the sound
// switch that holds for the whole game, the outbound links and the start
// button that leads to the creature page; a banner ad can be shown from it.
#pragma once

#include <string>

#include "platform/engine/Binding.h"
#include "platform/engine/Instance.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sb {

class MainMenuHandler : public Behaviour {
    SB_TYPE(MainMenuHandler, Behaviour)
public:
    static inline InstanceSlot<MainMenuHandler> _instance;
    static MainMenuHandler* Instance() { return _instance.Get(); }

    Ref<GameObject> TitlePanel;
    Ref<GameObject> SettingPanel;
    std::string SoundOn;   // picture of the sound button while sound is on
    std::string SoundOff;  // ... and while it is off
    Ref<Image> SoundBtn;
    Ref<Text> SoundOnOffText;
    Ref<Text> TotalCoins;

    void Start() override;

    void CheckSoundOnOff();
    void SoundOnOff();
    void PlayPlaneSound();
    void PlayHelicopterSound();
    void CallSettingPanel();
    void CallTitlePanel();
    void UpdateCoins();
    void RateUs();
    void MoreGames();
    void YoutubeCount();
    void StartGame();
    void ShowBannerAds();

    static void Bind(TypeBuilder<MainMenuHandler>& t);

private:
    void ApplySound(bool on);
};

}  // namespace sb
