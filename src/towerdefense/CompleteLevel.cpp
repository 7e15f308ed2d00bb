#include "towerdefense/CompleteLevel.h"

#include "platform/services/PlayerPrefs.h"
#include "towerdefense/SceneChange.h"

namespace sb {

void CompleteLevel::Bind(TypeBuilder<CompleteLevel>& t) {
    t.Field("menuSceneName", &CompleteLevel::menuSceneName)
        .Field("nextLevel", &CompleteLevel::nextLevel)
        .Field("levelToUnlock", &CompleteLevel::levelToUnlock)
        .Field("sceneFader", &CompleteLevel::sceneFader)
        .Op("Continue", &CompleteLevel::Continue)
        .Op("Menu", &CompleteLevel::Menu);
}

SB_REGISTER(CompleteLevel)

// Replaying an early level must not lock levels already opened, so a lower level leaves the store as it is.
void CompleteLevel::Continue() {
    if (levelToUnlock > PlayerPrefs::GetInt("levelReached", 1)) PlayerPrefs::SetInt("levelReached", levelToUnlock);
    FadeToScene(sceneFader, nextLevel);
}

void CompleteLevel::Menu() { FadeToScene(sceneFader, menuSceneName); }

}  // namespace sb
