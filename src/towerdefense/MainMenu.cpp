#include "towerdefense/MainMenu.h"

#include "platform/services/Application.h"
#include "platform/services/DebugLog.h"
#include "towerdefense/SceneChange.h"

namespace sb {

void MainMenu::Bind(TypeBuilder<MainMenu>& t) {
    t.Field("levelToLoad", &MainMenu::levelToLoad)
        .Field("sceneFader", &MainMenu::sceneFader)
        .Op("Play", &MainMenu::Play)
        .Op("Quit", &MainMenu::Quit);
}

SB_REGISTER(MainMenu)

void MainMenu::Play() { FadeToScene(sceneFader, levelToLoad); }

void MainMenu::Quit() {
    Debug::Log("Exciting...");
    Application::Quit();
}

}  // namespace sb
