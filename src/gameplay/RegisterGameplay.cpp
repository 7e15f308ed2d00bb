/*
 * Hands the eighteen gameplay component types to the type registry in a single call, keeping no
 * state of its own.
 */
#include "gameplay/RegisterGameplay.h"

#include "gameplay/Bullet.h"
#include "gameplay/ClockAlarm.h"
#include "gameplay/DamageManager.h"
#include "gameplay/DamageShow.h"
#include "gameplay/EnemyBullet.h"
#include "gameplay/InGameUIManager.h"
#include "gameplay/LevelStart.h"
#include "gameplay/MarkPalette.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/ResultSummary.h"
#include "gameplay/RewardPopups.h"
#include "gameplay/SoldierCeasefire.h"
#include "gameplay/SoldierPatrol.h"
#include "gameplay/TargetBeacons.h"
#include "gameplay/TargetManager.h"
#include "gameplay/TaskManager.h"
#include "gameplay/Turret.h"
#include "gameplay/attackCollider.h"
#include "platform/engine/TypeRegistry.h"

namespace sb {

void RegisterGameplay() {
    // The types are template arguments, so the set is fixed when the program is built. For this
    // call to register a new component, it needs an entry in the list and its header included
    // above.
    TypeRegistry::Register<Bullet, ClockAlarm, DamageManager, DamageShow, EnemyBullet, InGameUIManager, LevelStart,
                           MarkPalette, PlayerManager, ResultSummary, RewardPopups, SoldierCeasefire, SoldierPatrol,
                           TargetBeacons,
                           TargetManager, TaskManager, Turret, attackCollider>();
}

}  // namespace sb
