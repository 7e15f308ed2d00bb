/*
 * Locks the level buttons past the saved progress when the screen starts, and fades to whatever
 * scene name Select is given.
 */
#include "towerdefense/LevelSelector.h"

#include "platform/services/PlayerPrefs.h"
#include "towerdefense/SceneChange.h"
#include "towerdefense/TowerDefenseSound.h"

namespace sb {

void LevelSelector::Bind(TypeBuilder<LevelSelector>& t) {
    t.SB_FIELD(fader)
        .SB_FIELD(levelButtons)
        .SB_OP(Select);
}

SB_REGISTER(LevelSelector)

void LevelSelector::Start() {
    TowerDefenseSound::PlayMusic(SoundCues::kTDMenuMusic);  // the menu's music carries on here
    const int levelReached = PlayerPrefs::GetInt("levelReached", 1);
    for (size_t i = 0; i < levelButtons.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        // With levelReached at 2, indices 0 and 1 (levels 1 and 2) keep their state and index 2
        // onward is locked; empty slots are skipped.
        if (Button* button = levelButtons[i].Get(); button && level > levelReached) button->interactable = false;
    }
}

void LevelSelector::Select(std::string levelName) { FadeToScene(fader, levelName); }

}  // namespace sb
