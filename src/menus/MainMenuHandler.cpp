/*
 * Runs the main menu from Start, which sets the music, panels, first coin balance and sound
 * switch, and from button operations that each do one small step. The sound setting lives in the
 * store, not in a field: CheckSoundOnOff applies what is stored, SoundOnOff flips and stores it,
 * and both go through ApplySound so that volumes, picture and label agree.
 */
#include "menus/MainMenuHandler.h"

#include "common/BuildSettings.h"
#include "common/SceneNames.h"
#include "common/SoundCues.h"
#include "menus/MenuHelpers.h"
#include "platform/engine/Scenes.h"
#include "platform/packages/AdFacade.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/SoundPlayer.h"

namespace sb {

void MainMenuHandler::Bind(TypeBuilder<MainMenuHandler>& t) {
    t.SB_FIELD(TitlePanel)
        .SB_FIELD(SettingPanel)
        .SB_FIELD(SoundOn)
        .SB_FIELD(SoundOff)
        .SB_FIELD(SoundBtn)
        .SB_FIELD(SoundOnOffText)
        .SB_FIELD(TotalCoins)
        .SB_OP(CheckSoundOnOff)
        .SB_OP(SoundOnOff)
        .SB_OP(PlayPlaneSound)
        .SB_OP(PlayHelicopterSound)
        .SB_OP(CallSettingPanel)
        .SB_OP(CallTitlePanel)
        .SB_OP(UpdateCoins)
        .SB_OP(RateUs)
        .SB_OP(MoreGames)
        .SB_OP(YoutubeCount)
        .SB_OP(StartGame)
        .SB_OP(ShowBannerAds);
}

SB_REGISTER(MainMenuHandler)

namespace {

// Exactly 1.0 means on; anything else the store holds reads as off.
bool StoredSoundIsOn() { return PlayerPrefs::GetFloat("SetVolume") == 1.0f; }

}  // namespace

void MainMenuHandler::Start() {
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->StopMusic(SoundCues::kMusic2);  // left over from the intro
        sound->PlayMusic(SoundCues::kMusic1);
    }
    // These strings must match the method names. Each sound plays at once, then every 11 or 23
    // seconds.
    InvokeRepeating("PlayPlaneSound", 0.0f, 11.0f);
    InvokeRepeating("PlayHelicopterSound", 0.0f, 23.0f);
    Menu::Show(SettingPanel, false);
    Menu::Show(TitlePanel, true);
    // The marker entry's presence, not its value, tells a first run from later ones. Without it
    // the balance would go back to 1000 each time the menu opens.
    if (!PlayerPrefs::HasKey("SetPlayerPref")) {
        PlayerPrefs::SetInt("SetPlayerPref", 0);
        PlayerPrefs::SetInt("TotalCoins", 1000);
    }
    // Comes after the starting balance is stored, so a first run shows 1000.
    UpdateCoins();
    CheckSoundOnOff();
}

void MainMenuHandler::CheckSoundOnOff() { ApplySound(StoredSoundIsOn()); }

void MainMenuHandler::SoundOnOff() {
    // The new state comes from the stored value, not the player's volume: a stored 0.5 reads as
    // off, so the next press stores 1.0.
    const bool turnOn = !StoredSoundIsOn();
    PlayerPrefs::SetFloat("SetVolume", turnOn ? 1.0f : 0.0f);
    ApplySound(turnOn);
}

// Effects and music follow the one switch.
void MainMenuHandler::ApplySound(bool on) {
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->SetSoundVolume(on ? 1.0f : 0.0f);
        sound->SetMusicVolume(on ? 1.0f : 0.0f);
    }
    // Button and label lie outside the player check, so they follow the setting even when no sound
    // player exists.
    if (SoundBtn) SoundBtn->sprite = on ? SoundOn : SoundOff;
    if (SoundOnOffText) SoundOnOffText->text = on ? "Sound On" : "Sound Off";
}

void MainMenuHandler::PlayPlaneSound() { Menu::PlayCue(SoundCues::kAirPlane); }

void MainMenuHandler::PlayHelicopterSound() { Menu::PlayCue(SoundCues::kHelicopter); }

void MainMenuHandler::CallSettingPanel() {
    Menu::PlayCue(SoundCues::kButtonClick);
    Menu::Show(TitlePanel, false);
    Menu::Show(SettingPanel, true);
}

void MainMenuHandler::CallTitlePanel() {
    Menu::PlayCue(SoundCues::kButtonClick);
    Menu::Show(TitlePanel, true);
    Menu::Show(SettingPanel, false);
}

// The label is written only when this is called, so call it again after anything changes the
// balance.
void MainMenuHandler::UpdateCoins() { Menu::ShowCoinBalance(TotalCoins); }

// Following the rate button silences the rate-us dialog for good, whether or
// not the store page opens.
void MainMenuHandler::RateUs() {
    PlayerPrefs::SetInt("Count", 10);
    Application::OpenURL(BuildSettings::kAppStoreLink);
}

void MainMenuHandler::MoreGames() { Application::OpenURL(BuildSettings::kDeveloperStoreLink); }

void MainMenuHandler::YoutubeCount() { Application::OpenURL(BuildSettings::kVideoChannelLink); }

void MainMenuHandler::StartGame() { SceneManager::LoadScene(SceneNames::kGorillaSelection); }

void MainMenuHandler::ShowBannerAds() { AdFacade::ShowBanner(AdFacade::BannerPosition::Top, AdFacade::BannerSize::Standard); }

}  // namespace sb
