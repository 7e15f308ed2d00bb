/*
 * Hands the module's component types to the type registry in a single call.
 */
#include "towerdefense/RegisterTowerDefense.h"

#include "platform/engine/TypeRegistry.h"
#include "towerdefense/CameraController.h"
#include "towerdefense/CompleteLevel.h"
#include "towerdefense/DefenceSummary.h"
#include "towerdefense/EnemyMovement.h"
#include "towerdefense/EnemyTurret.h"
#include "towerdefense/GameManager.h"
#include "towerdefense/GameOver.h"
#include "towerdefense/HealthBarMesh.h"
#include "towerdefense/LevelSelector.h"
#include "towerdefense/LivesUI.h"
#include "towerdefense/MainMenu.h"
#include "towerdefense/MoneyUI.h"
#include "towerdefense/Node.h"
#include "towerdefense/PauseMenu.h"
#include "towerdefense/PlayerStats.h"
#include "towerdefense/RoundsSurvived.h"
#include "towerdefense/WaveSpawner.h"
#include "towerdefense/Waypoints.h"

namespace sb {

// The types are template arguments, so each one's full header has to be included above, and a new
// component needs both an include and a place in this list. Wave is absent because it is a plain
// record bound through RecordFields, not a Behaviour.
void RegisterTowerDefense() {
    TypeRegistry::Register<CameraController, CompleteLevel, DefenceSummary, EnemyMovement, EnemyTurret, GameManager,
                           GameOver, HealthBarMesh, LevelSelector, LivesUI, MainMenu, MoneyUI, Node,
                           PauseMenu, PlayerStats, RoundsSurvived, WaveSpawner, Waypoints>();
}

}  // namespace sb
