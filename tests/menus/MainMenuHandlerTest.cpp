// The main menu through its scene: first-run coins, the sound switch, music
// and passing aircraft, the panels, the outbound links and the start button.
#include <optional>

#include "common/BuildSettings.h"
#include "menus/MainMenuHandler.h"
#include "menus/MenuFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/CaseNames.h"

namespace sb {
namespace {

// Drives the main menu through its real scene: a test stores preferences, opens the scene, presses
// buttons by object name, then reads labels, stored values, recorded sound cues, opened links and
// ad state. The menu acts on the store as it starts, so values a test depends on must be set
// before Open. Opening a scene again replays the start against the same store, which is how the
// tests check what lasts. Menu() looks the handler up on every call, so no test holds one across a
// scene load.
class MainMenu : public testing::MenuTest {
protected:
    static MainMenuHandler& Menu() {
        MainMenuHandler* menu = MainMenuHandler::Instance();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    static std::string Coins() { return Menu().TotalCoins->text; }
};

// The second Open is the point: with the guard key present the grant must not repeat, or the 350
// left after spending would jump back to 1000.
TEST_F(MainMenu, AFreshStoreGetsAThousandCoinsOnce) {
    Open("MainMenu");
    EXPECT_EQ(Coins(), "1000");
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1000);
    EXPECT_TRUE(PlayerPrefs::HasKey("SetPlayerPref"));

    PlayerPrefs::SetInt("TotalCoins", 350);  // spent some
    Open("MainMenu");
    EXPECT_EQ(Coins(), "350");
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 350);
}

// A guard key stored as 0 still counts as present, so no coins are granted. TotalCoins stays
// absent rather than being written as 0, and the label shows 0 for it.
TEST_F(MainMenu, TheCoinGuardIsPresenceNotValue) {
    PlayerPrefs::SetInt("SetPlayerPref", 0);
    Open("MainMenu");
    EXPECT_FALSE(PlayerPrefs::HasKey("TotalCoins"));
    EXPECT_EQ(Coins(), "0");
}

struct SoundCase {
    std::optional<float> stored;  // nothing: the key is absent
    bool on;
};
SB_PRINTABLE_CASE(SoundCase)

class SoundSwitch : public MainMenu, public ::testing::WithParamInterface<SoundCase> {};

// Traced for a stored 0.5: it reads as off, the first press stores 1 and the second stores 0. The
// original 0.5 never comes back, because a press writes one of the two exact values.
TEST_P(SoundSwitch, OnlyExactlyOneIsOnAndOnePressFlipsIt) {
    if (GetParam().stored) PlayerPrefs::SetFloat("SetVolume", *GetParam().stored);
    Open("MainMenu");
    // The state shows in four places that must agree: both volumes, the label and the button's
    // sprite.
    const auto expectState = [](bool on) {
        SoundPlayer& sound = *SoundPlayer::Instance();
        EXPECT_FLOAT_EQ(sound.GetSoundVolume(), on ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(sound.GetMusicVolume(), on ? 1.0f : 0.0f);
        EXPECT_EQ(Menu().SoundOnOffText->text, on ? "Sound On" : "Sound Off");
        EXPECT_EQ(Menu().SoundBtn->sprite, on ? Menu().SoundOn : Menu().SoundOff);
    };
    expectState(GetParam().on);

    Press("SettingsButton");
    Press("SoundButton");
    // Compared exactly, not nearly: a stored value slightly below one would read as off at the
    // next start, as the 0.999 case shows.
    EXPECT_EQ(PlayerPrefs::GetFloat("SetVolume"), GetParam().on ? 0.0f : 1.0f);
    expectState(!GetParam().on);

    Press("SoundButton");
    expectState(GetParam().on);
    EXPECT_EQ(PlayerPrefs::GetFloat("SetVolume"), GetParam().on ? 1.0f : 0.0f);
}

// 0.5, 0.999 and 2 rule out a threshold or a nonzero test in place of equality with one; the last
// case has no key at all and must start silent.
INSTANTIATE_TEST_SUITE_P(StoredValues, SoundSwitch,
                         ::testing::Values(SoundCase{1.0f, true}, SoundCase{0.0f, false}, SoundCase{0.5f, false},
                                           SoundCase{0.999f, false}, SoundCase{2.0f, false},
                                           SoundCase{std::nullopt, false}), ::sb::testing::CaseName{});

// Starts from a stored 1, so the single press is what turns the sound off; with an empty store the
// same press would turn it on.
TEST_F(MainMenu, TheSwitchHoldsForLaterScenes) {
    PlayerPrefs::SetFloat("SetVolume", 1.0f);
    Open("MainMenu");
    Press("SettingsButton");
    Press("SoundButton");
    Open("GorillaSelection");
    EXPECT_FLOAT_EQ(SoundPlayer::Instance()->GetMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(SoundPlayer::Instance()->GetSoundVolume(), 0.0f);
}

TEST_F(MainMenu, SwapsTheIntroMusicForTheMenuMusic) {
    // The intro music must be playing before the menu opens, otherwise finding it stopped
    // afterwards would prove nothing.
    SoundPlayer::Instance()->PlayMusic("Music2");
    Open("MainMenu");
    EXPECT_FALSE(SoundPlayer::Instance()->IsMusicPlaying("Music2"));
    EXPECT_TRUE(SoundPlayer::Instance()->IsMusicPlaying("Music1"));
}

TEST_F(MainMenu, AircraftPassAtOnceAndThenEveryElevenAndTwentyThreeSeconds) {
    Open("MainMenu");
    EXPECT_EQ(Sounds("AirPlane"), 1);
    EXPECT_EQ(Sounds("Helicopter"), 1);
    // Half a second past the helicopter's second pass leaves room for frame rounding, and the next
    // passes, at 33 and 46 seconds, are still far off.
    RunSeconds(23.5f);
    EXPECT_EQ(Sounds("AirPlane"), 3);    // 0, 11, 22
    EXPECT_EQ(Sounds("Helicopter"), 2);  // 0, 23
}

TEST_F(MainMenu, StartsWithoutASoundPlayer) {
    SoundPlayer::SetExists(false);
    Open("MainMenu");
    EXPECT_EQ(Coins(), "1000");
    EXPECT_TRUE(Shown("TitlePanel"));
    // Runs beyond the eleventh second, so the repeated aircraft pass also comes due with no sound
    // player there.
    RunSeconds(12);
}

TEST_F(MainMenu, SettingsAndTitlePanelsSwapWithAClick) {
    Open("MainMenu");
    EXPECT_TRUE(Shown("TitlePanel"));
    EXPECT_FALSE(Shown("SettingPanel"));
    // Clears the cues recorded while the scene opened, so the two clicks counted below are one for
    // each press.
    ForgetCues();
    Press("SettingsButton");
    EXPECT_FALSE(Shown("TitlePanel"));
    EXPECT_TRUE(Shown("SettingPanel"));
    Press("SettingsBackButton");
    EXPECT_TRUE(Shown("TitlePanel"));
    EXPECT_FALSE(Shown("SettingPanel"));
    EXPECT_EQ(Sounds("Button_Click"), 2);
}

struct LinkCase {
    const char* button;
    const char* link;
};
SB_PRINTABLE_CASE(LinkCase)

class OutboundLink : public MainMenu, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(OutboundLink, OpensItsPage) {
    Open("MainMenu");
    Press(GetParam().button);
    // Comparing the whole list, not just its last entry, also fails if the press opens a second
    // link or the scene opens one by itself.
    EXPECT_EQ(Application::OpenedLinks(), std::vector<std::string>{GetParam().link});
}

INSTANTIATE_TEST_SUITE_P(Buttons, OutboundLink,
                         ::testing::Values(LinkCase{"RateButton", BuildSettings::kAppStoreLink},
                                           LinkCase{"MoreGamesButton", BuildSettings::kDeveloperStoreLink},
                                           LinkCase{"SubscribeButton", BuildSettings::kVideoChannelLink}),
                         ::sb::testing::CaseName{});

TEST_F(MainMenu, RatingSilencesTheRateUsCounter) {
    PlayerPrefs::SetInt("Count", 3);
    Open("MainMenu");
    Press("RateButton");
    // The press overwrites the stored count of 3 with 10, and the second Open checks that the
    // panel stays hidden when the menu starts from that value.
    EXPECT_EQ(PlayerPrefs::GetInt("Count"), 10);
    Open("MainMenu");
    EXPECT_FALSE(Shown("RateUsPanel"));
}

TEST_F(MainMenu, StartLeadsToTheCreaturePageWithoutAClick) {
    Open("MainMenu");
    ForgetCues();
    Press("StartButton");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "GorillaSelection");
    EXPECT_EQ(Sounds("Button_Click"), 0);  // the page has not started yet: nothing clicked
}

TEST_F(MainMenu, TheBannerButtonShowsATopBanner) {
    Open("MainMenu");
    Press("SettingsButton");
    Press("BannerButton");
    EXPECT_TRUE(AdFacade::IsBannerShowing());
    EXPECT_EQ(AdSimulation::CountShown("banner top standard"), 1);
}

// The label counts up to the new balance over a moment, so the player sees the payment.
TEST_F(MainMenu, ACoinVideoRaisesTheBalanceOnTheLabel) {
    Open("MainMenu");
    EXPECT_EQ(Coins(), "1000");
    Press("FreeCoinsButton");
    // Three frames are enough for the store to hold the full 1500 while the label is still on its
    // way, so the label may not be used as the balance.
    Frames(3);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1500);
    const int counting = std::stoi(Coins());
    EXPECT_GT(counting, 1000);
    EXPECT_LT(counting, 1500);
    Frames(60);
    EXPECT_EQ(Coins(), "1500");
}

}  // namespace
}  // namespace sb
