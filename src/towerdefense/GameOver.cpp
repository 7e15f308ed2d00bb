#include "towerdefense/GameOver.h"

#include "towerdefense/SceneChange.h"

namespace sb {

void GameOver::Bind(TypeBuilder<GameOver>& t) {
    t.Field("menuSceneName", &GameOver::menuSceneName)
        .Field("sceneFader", &GameOver::sceneFader)
        .Op("Retry", &GameOver::Retry)
        .Op("Menu", &GameOver::Menu);
}

SB_REGISTER(GameOver)

void GameOver::Retry() { FadeToActiveScene(sceneFader); }

void GameOver::Menu() { FadeToScene(sceneFader, menuSceneName); }

}  // namespace sb
