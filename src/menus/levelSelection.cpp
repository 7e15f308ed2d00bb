#include "menus/levelSelection.h"

#include "common/LevelCount.h"
#include "common/SceneNames.h"
#include "common/SoundCues.h"
#include "menus/MenuHelpers.h"
#include "platform/engine/Scenes.h"
#include "platform/services/PlayerPrefs.h"
#include "progress/LevelTargets.h"

namespace sb {

void levelSelection::Bind(TypeBuilder<levelSelection>& t) {
    t.SB_OP(LoadScene)
        .ArgRange(0, 1, kLevelCount)
        .SB_OP(LevelSelection)
        .SB_OP(MainMenu)
        .SB_OP(Example);
}

SB_REGISTER(levelSelection)

namespace {

// Every level writes its own count, so a level chosen first on a fresh store
// asks for as many targets as it would have in order.
void WriteTarget(int level) {
    if (level < 1 || level > kLevelCount) return;
    PlayerPrefs::SetInt("TargetValue", TargetsForLevel(level));
}

}  // namespace

void levelSelection::Start() {
    if (!PlayerPrefs::HasKey("levelselection")) {
        PlayerPrefs::SetInt("levelselection", 1);
        PlayerPrefs::SetInt("CurrentLevel", 1);
    }
}

void levelSelection::LoadScene(int i) {
    Menu::PlayCue(SoundCues::kButtonClick);
    WriteTarget(i);
    PlayerPrefs::SetInt("CurrentLevel", i);
    SceneManager::LoadScene(SceneNames::kLoading);
}

void levelSelection::LevelSelection() {
    Menu::PlayCue(SoundCues::kButtonClick);
    SceneManager::LoadScene(SceneNames::kLevelSelection);
}

// The back button leads to the creature page, the step before this one.
void levelSelection::MainMenu() {
    Menu::PlayCue(SoundCues::kButtonClick);
    SceneManager::LoadScene(SceneNames::kGorillaSelection);
}

void levelSelection::Example() { SceneManager::LoadScene(SceneNames::kHighScore); }

}  // namespace sb
