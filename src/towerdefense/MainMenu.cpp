/*
 * Starts the menu's music, then leaves the rest to two bound operations: Play fades to the scene
 * named in levelToLoad, and Quit logs a line before asking the application to end.
 */
#include "towerdefense/MainMenu.h"

#include "platform/services/Application.h"
#include "platform/services/DebugLog.h"
#include "towerdefense/SceneChange.h"
#include "towerdefense/TowerDefenseSound.h"

namespace sb {

void MainMenu::Bind(TypeBuilder<MainMenu>& t) {
    t.SB_FIELD(levelToLoad)
        .SB_FIELD(sceneFader)
        .SB_OP(Play)
        .SB_OP(Quit);
}

SB_REGISTER(MainMenu)

void MainMenu::Start() { TowerDefenseSound::PlayMusic(SoundCues::kTDMenuMusic); }

void MainMenu::Play() { FadeToScene(sceneFader, levelToLoad); }

void MainMenu::Quit() {
    Debug::Log("Exciting...");
    Application::Quit();
}

}  // namespace sb
