// Every object tag the game's own logic tests, finds by or sets.  Tags are
// compared exactly, so "car" and "AICar" are two different kinds of vehicle.
#pragma once

namespace sb::Tags {
inline constexpr const char* kBuilding = "Building";          // large buildings
inline constexpr const char* kSmallBuilding = "SmallBuilding";  // small buildings
inline constexpr const char* kMissileLauncher = "MissileLauncher";
inline constexpr const char* kAICar = "AICar";                // traffic cars
inline constexpr const char* kStaticCar = "StaticCar";        // parked cars
inline constexpr const char* kCar = "car";                    // vehicles on a tween path
inline constexpr const char* kHuman = "Human";                // people
inline constexpr const char* kDinoChild3 = "DinoChild3";      // roaming creatures killed in place
inline constexpr const char* kPlayer = "Player";              // the gorilla
inline constexpr const char* kPlayerCol = "PlayerCol";        // the gorilla's striking colliders
inline constexpr const char* kRoad = "Road";                  // street surface, scenery only
inline constexpr const char* kMiniMap = "MiniMap";            // the level HUD's minimap panel
inline constexpr const char* kEnemy = "Enemy";                // tower-defence enemies
inline constexpr const char* kUntagged = "Untagged";
inline constexpr const char* kBulletImpactsControl = "Bullet_Impacts_Control";
}  // namespace sb::Tags
