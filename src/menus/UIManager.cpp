#include "menus/UIManager.h"

#include "platform/services/Application.h"

namespace sb {

void UIManager::Bind(TypeBuilder<UIManager>& t) {
    t.Field("MainMenu", &UIManager::MainMenu)
        .Field("Settings", &UIManager::Settings)
        .Field("Store", &UIManager::Store)
        .Field("ThemeMode", &UIManager::ThemeMode)
        .Field("CityMode", &UIManager::CityMode)
        .Field("JungleMode", &UIManager::JungleMode)
        .Field("PlayerSelection", &UIManager::PlayerSelection)
        .Field("Loading", &UIManager::Loading)
        .Op("DisableAllScreens", &UIManager::DisableAllScreens)
        .Op("OnButtonDown", &UIManager::OnButtonDown)
        .Op("OnRateUsPress", &UIManager::OnRateUsPress)
        .Op("OnMoreGamesPress", &UIManager::OnMoreGamesPress);
}

SB_REGISTER(UIManager)

void UIManager::Start() {
    DisableAllScreens();
    if (MainMenu) MainMenu->SetActive(true);
}

void UIManager::DisableAllScreens() {
    for (Ref<GameObject>* screen :
         {&MainMenu, &Settings, &Store, &ThemeMode, &CityMode, &JungleMode, &PlayerSelection, &Loading})
        if (*screen) (*screen)->SetActive(false);
}

void UIManager::OnButtonDown(GameObject* CurrentObject) {
    DisableAllScreens();
    if (CurrentObject) CurrentObject->SetActive(true);
}

// These two buttons were never given a destination: the empty link leads nowhere.
void UIManager::OnRateUsPress() { Application::OpenURL(""); }

void UIManager::OnMoreGamesPress() { Application::OpenURL(""); }

}  // namespace sb
