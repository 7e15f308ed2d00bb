/*
 * Sends both buttons through the shared scene-change helpers, Retry with the active scene and Menu
 * with the configured name.
 */
#include "towerdefense/GameOver.h"

#include "towerdefense/SceneChange.h"

namespace sb {

void GameOver::Bind(TypeBuilder<GameOver>& t) {
    t.SB_FIELD(menuSceneName)
        .SB_FIELD(sceneFader)
        .SB_OP(Retry)
        .SB_OP(Menu);
}

SB_REGISTER(GameOver)

void GameOver::Retry() { FadeToActiveScene(sceneFader); }

void GameOver::Menu() { FadeToScene(sceneFader, menuSceneName); }

}  // namespace sb
