#include "towerdefense/CompleteLevel.h"

#include "platform/services/PlayerPrefs.h"
#include "towerdefense/SceneChange.h"

namespace sb {

void CompleteLevel::Bind(TypeBuilder<CompleteLevel>& t) {
    t.SB_FIELD(menuSceneName)
        .SB_FIELD(nextLevel)
        .SB_FIELD(levelToUnlock)
        .SB_FIELD(sceneFader)
        .SB_OP(Continue)
        .SB_OP(Menu);
}

SB_REGISTER(CompleteLevel)

// Replaying an early level must not lock levels already opened, so a lower level leaves the store as it is.
void CompleteLevel::Continue() {
    if (levelToUnlock > PlayerPrefs::GetInt("levelReached", 1)) PlayerPrefs::SetInt("levelReached", levelToUnlock);
    FadeToScene(sceneFader, nextLevel);
}

void CompleteLevel::Menu() { FadeToScene(sceneFader, menuSceneName); }

}  // namespace sb
