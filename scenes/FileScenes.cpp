// The scenes that are their scene file and nothing more (scenes/NAME.json under the data
// folder): the whole scene is one step that builds the file.
//
// Boot: the title card while the first-run defaults are written (its VideoHandler).
// Intro: the story's line over a dark backdrop, and a skip button (its IntroHandler hands
//   over to the main menu after a while, or at once on skip).
// Loading: its label and the progress bar drawn from its material's "_Progress", both
//   driven by its LoadGameScript.
// GorillaSelection: five gorillas on pedestals in a row, a camera stand in front of each for
//   the gliding camera, and the selection panel with the browse arrows, the shown gorilla's
//   name and stat bars, the play button (or, for the second gorilla until the player
//   subscribes, the subscribe button), the coin balance, the back button and a rate-us question.
// LevelSelection: fifteen level buttons in three rows of five over a city backdrop, each with
//   its record (a tick once won, the best time), and the back button to the creature page.
// HighScore: reached only by the level page's Example operation; a plain board with a way back.
// TDMenu: the tower-defence module's menu: play its first level, open the level selector, or
//   quit, over the module's backdrop.
// TDLevelSelect: a button per tower-defence level (locked beyond the highest level reached)
//   and the way back to the module's menu, over the module's backdrop.
#include "common/SceneNames.h"
#include "platform/engine/Scenes.h"
#include "scenes/RegisterScenes.h"
#include "scenes/SceneFile.h"
#include "towerdefense/TowerDefenseScenes.h"

namespace sb {
namespace {

std::function<void(SceneBuild&)> FileOnly(const char* scene) {
    return [scene](SceneBuild& build) { build.Step([scene] { BuildSceneFile(scene); }); };
}

}  // namespace

void RegisterFileScenes() {
    namespace Names = SceneNames;
    namespace TD = TowerDefenseScenes;
    SceneCatalogue::Register(Names::kBoot, Names::kBootIndex, FileOnly(Names::kBoot));
    SceneCatalogue::Register(Names::kIntro, Names::kIntroIndex, FileOnly(Names::kIntro));
    SceneCatalogue::Register(Names::kLoading, Names::kLoadingIndex, FileOnly(Names::kLoading));
    SceneCatalogue::Register(Names::kGorillaSelection, Names::kGorillaSelectionIndex,
                             FileOnly(Names::kGorillaSelection));
    SceneCatalogue::Register(Names::kLevelSelection, Names::kLevelSelectionIndex, FileOnly(Names::kLevelSelection));
    SceneCatalogue::Register(Names::kHighScore, Names::kHighScoreIndex, FileOnly(Names::kHighScore));
    SceneCatalogue::Register(TD::kMenu, TD::kMenuIndex, FileOnly(TD::kMenu));
    SceneCatalogue::Register(TD::kLevelSelect, TD::kLevelSelectIndex, FileOnly(TD::kLevelSelect));
}

}  // namespace sb
