/*
 * Switches screens by hiding all eight and then activating the chosen one, so nothing has to
 * remember which was open. Start does the same with the main menu.
 */
#include "menus/UIManager.h"

#include "platform/services/Application.h"

namespace sb {

void UIManager::Bind(TypeBuilder<UIManager>& t) {
    t.SB_FIELD(MainMenu)
        .SB_FIELD(Settings)
        .SB_FIELD(Store)
        .SB_FIELD(ThemeMode)
        .SB_FIELD(CityMode)
        .SB_FIELD(JungleMode)
        .SB_FIELD(PlayerSelection)
        .SB_FIELD(Loading)
        .SB_OP(DisableAllScreens)
        .SB_OP(OnButtonDown)
        .SB_OP(OnRateUsPress)
        .SB_OP(OnMoreGamesPress);
}

SB_REGISTER(UIManager)

void UIManager::Start() {
    DisableAllScreens();
    if (MainMenu) MainMenu->SetActive(true);
}

void UIManager::DisableAllScreens() {
    // Unset screens are skipped. A new screen field must join this list, or it would stay visible
    // behind the next one opened.
    for (Ref<GameObject>* screen :
         {&MainMenu, &Settings, &Store, &ThemeMode, &CityMode, &JungleMode, &PlayerSelection, &Loading})
        if (*screen) (*screen)->SetActive(false);
}

void UIManager::OnButtonDown(GameObject* CurrentObject) {
    DisableAllScreens();
    // A null object leaves every screen hidden; passing the screen already open ends with it shown
    // again.
    if (CurrentObject) CurrentObject->SetActive(true);
}

// These two buttons were never given a destination: the empty link leads nowhere.
void UIManager::OnRateUsPress() { Application::OpenURL(""); }

void UIManager::OnMoreGamesPress() { Application::OpenURL(""); }

}  // namespace sb
