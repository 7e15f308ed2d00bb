// The generic panel switcher: one screen at a time, the main menu screen
// first, and its two link buttons that lead nowhere.
#include "menus/MenuFixture.h"
#include "menus/UIManager.h"

namespace sb {
namespace {

class PanelSwitcher : public testing::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        switcher = &Make("Screens").AddComponent<UIManager>();
        switcher->MainMenu = &Make("MainMenuScreen");
        switcher->Settings = &Make("SettingsScreen");
        switcher->Store = &Make("StoreScreen");
        switcher->Loading = &Make("LoadingScreen");  // the other four stay unset
    }
    UIManager* switcher = nullptr;
};

TEST_F(PanelSwitcher, StartsOnTheMainMenuScreenAlone) {
    Frames(1);
    EXPECT_TRUE(Shown("MainMenuScreen"));
    for (const char* hidden : {"SettingsScreen", "StoreScreen", "LoadingScreen"}) EXPECT_FALSE(Shown(hidden)) << hidden;
}

TEST_F(PanelSwitcher, AButtonShowsItsScreenAndHidesTheOthers) {
    Frames(1);
    switcher->OnButtonDown(&Object("StoreScreen"));
    EXPECT_TRUE(Shown("StoreScreen"));
    EXPECT_FALSE(Shown("MainMenuScreen"));
    switcher->OnButtonDown(nullptr);  // a button bound to nothing leaves every screen hidden
    EXPECT_FALSE(Shown("StoreScreen"));
}

TEST_F(PanelSwitcher, ScreensOutsideItsEightCanBeShownToo) {
    GameObject& other = Make("Popup");
    other.SetActive(false);
    Frames(1);
    switcher->OnButtonDown(&other);
    EXPECT_TRUE(other.activeSelf());
    EXPECT_FALSE(Shown("MainMenuScreen"));
}

TEST_F(PanelSwitcher, ItsLinkButtonsOpenNothing) {
    switcher->OnRateUsPress();
    switcher->OnMoreGamesPress();
    EXPECT_TRUE(Application::OpenedLinks().empty());
}

}  // namespace
}  // namespace sb
