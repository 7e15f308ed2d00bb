// The tower-defence module's scenes, by name and build index.  The module's
// menu has a name of its own, apart from the game's main menu.
#pragma once

namespace sb::TowerDefenseScenes {
inline constexpr const char* kMenu = "TDMenu";
inline constexpr const char* kLevelSelect = "TDLevelSelect";
inline constexpr const char* kMainLevel = "MainLevel";
inline constexpr const char* kLevel02 = "Level02";
inline constexpr const char* kLevel03 = "Level03";

enum BuildIndex {
    kMenuIndex = 20,
    kLevelSelectIndex = 21,
    kMainLevelIndex = 22,
    kLevel02Index = 23,
    kLevel03Index = 24,
};
}  // namespace sb::TowerDefenseScenes
