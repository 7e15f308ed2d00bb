// Names of the templates a tower-defence map is laid with (templates/towerdefense.json):
// the ground, the tiles, the path and the markers where enemies come and go.
#pragma once

namespace sb::TowerDefenseTemplates {
inline constexpr const char* kGround = "TDGround";
inline constexpr const char* kNodeTile = "TDNodeTile";
inline constexpr const char* kPathCell = "TDPathCell";
inline constexpr const char* kStartMarker = "TDStartMarker";
inline constexpr const char* kEndMarker = "TDEndMarker";
}  // namespace sb::TowerDefenseTemplates
