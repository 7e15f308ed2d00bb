// Names of the tower-defence module's object templates: its enemies, its
// turrets (plain and upgraded) with their rounds, and the short-lived effects.
#pragma once

namespace sb::TowerDefenseTemplates {
inline constexpr const char* kEnemy = "TDEnemy";
inline constexpr const char* kFastEnemy = "TDFastEnemy";
inline constexpr const char* kToughEnemy = "TDToughEnemy";

inline constexpr const char* kStandardTurret = "TDStandardTurret";
inline constexpr const char* kStandardTurretUpgraded = "TDStandardTurretUpgraded";
inline constexpr const char* kMissileLauncher = "TDMissileLauncher";
inline constexpr const char* kMissileLauncherUpgraded = "TDMissileLauncherUpgraded";
inline constexpr const char* kLaserBeamer = "TDLaserBeamer";
inline constexpr const char* kLaserBeamerUpgraded = "TDLaserBeamerUpgraded";
inline constexpr const char* kBullet = "TDBullet";
inline constexpr const char* kMissile = "TDMissile";

inline constexpr const char* kDeathEffect = "TDDeathEffect";
inline constexpr const char* kBuildEffect = "TDBuildEffect";
inline constexpr const char* kSellEffect = "TDSellEffect";
inline constexpr const char* kImpactEffect = "TDImpactEffect";
}  // namespace sb::TowerDefenseTemplates
