// The scenes of the build: names and build indices.
#pragma once

namespace sb::SceneNames {
// The flow components pass these strings to the scene loader, so each must match its scene's name
// exactly.
inline constexpr const char* kBoot = "Boot";
inline constexpr const char* kIntro = "Intro";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kGorillaSelection = "GorillaSelection";
inline constexpr const char* kLevelSelection = "LevelSelection";
inline constexpr const char* kLoading = "Loading";
// LoadGameScript picks this scene when the saved "CurrentLevel" is 1, and kLevel3 for any other
// value.
inline constexpr const char* kTutorial = "Tutorial";
inline constexpr const char* kLevel3 = "Level3";
inline constexpr const char* kHighScore = "HighScore";
inline constexpr const char* kSandbox = "Sandbox";

// The indices follow the order of the names above, so a new scene needs both entries at matching
// places.
enum BuildIndex {
    kBootIndex = 0,
    kIntroIndex = 1,
    kMainMenuIndex = 2,
    kGorillaSelectionIndex = 3,
    kLevelSelectionIndex = 4,
    kLoadingIndex = 5,
    kTutorialIndex = 6,
    kLevel3Index = 7,
    kHighScoreIndex = 8,
    kSandboxIndex = 9,
};
}  // namespace sb::SceneNames
