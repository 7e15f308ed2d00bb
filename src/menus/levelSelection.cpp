#include "menus/levelSelection.h"

#include <array>

#include "flow/SceneNames.h"
#include "flow/SoundCues.h"
#include "menus/MenuHelpers.h"
#include "platform/engine/Scenes.h"
#include "platform/services/PlayerPrefs.h"

namespace sb {

void levelSelection::Bind(TypeBuilder<levelSelection>& t) {
    t.SB_OP(LoadScene)
        .SB_OP(LevelSelection)
        .SB_OP(MainMenu)
        .SB_OP(Example);
}

SB_REGISTER(levelSelection)

namespace {

constexpr int kKeepTarget = 0;

// The target count each level writes when chosen; the others keep whatever an
// earlier choice wrote, so in order the levels ask for
// 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4.
constexpr std::array<int, levelSelection::kLevelCount> kTargetWritten = {
    1, 1, 1, kKeepTarget, kKeepTarget, 2, 2, kKeepTarget, kKeepTarget, 3, 3, kKeepTarget, kKeepTarget, 4, kKeepTarget};

void WriteTarget(int level) {
    if (level < 1 || level > levelSelection::kLevelCount) return;
    const int target = kTargetWritten[static_cast<size_t>(level - 1)];
    if (target != kKeepTarget) PlayerPrefs::SetInt("TargetValue", target);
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
