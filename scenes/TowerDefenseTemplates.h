// Names of the templates a tower-defence level is laid out with (templates/towerdefense.json):
// the ground, the tiles, the path, the markers where enemies come and go, and the game master.
#pragma once

namespace sb::TowerDefenseTemplates {
inline constexpr const char* kGround = "TDGround";
inline constexpr const char* kNodeTile = "TDNodeTile";
inline constexpr const char* kPathCell = "TDPathCell";
inline constexpr const char* kStartMarker = "TDStartMarker";
inline constexpr const char* kEndMarker = "TDEndMarker";
inline constexpr const char* kGameMaster = "TDGameMaster";
}  // namespace sb::TowerDefenseTemplates
