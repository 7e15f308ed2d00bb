/*
 * Passes the listed component types to the type registry in one call, then adds the console
 * functions of Globals. IdleCrowd is not in the list: it is a frame system, which joins the engine
 * on the first call to its Get().
 */
#include "world/RegisterWorld.h"

#include "platform/engine/TypeRegistry.h"
#include "world/BuildingDetection.h"
#include "world/CarBodyCollisionCheck.h"
#include "world/CarCollisionCheck.h"
#include "world/CarToPlayerCollisionDetection.h"
#include "world/CharacterAnimation.h"
#include "world/CheckCollisionEffect.h"
#include "world/DebrisBurst.h"
#include "world/EditorPathCreate.h"
#include "world/Globals.h"
#include "world/LOD.h"
#include "world/LightSource.h"
#include "world/MoveOnEditorPath.h"
#include "world/RoamAnim1.h"
#include "world/SelfDestruct.h"
#include "world/SinkIntoGround.h"
#include "world/TrafficRoute.h"
#include "world/explosion_light.h"

namespace sb {

void RegisterWorld() {
    TypeRegistry::Register<BuildingDetection, CarBodyCollisionCheck, CarCollisionCheck,
                           CarToPlayerCollisionDetection, CharacterAnimation, CheckCollisionEffect,
                           DebrisBurst, EditorPathCreate, LOD, LightSource, MoveOnEditorPath,
                           RoamAnim1, SelfDestruct, SinkIntoGround, TrafficRoute,
                           explosion_light>();
    // Globals has a deleted constructor and so no instances; it is registered through its static
    // function instead of the type list.
    Globals::RegisterConsoleFunctions();
}

}  // namespace sb
