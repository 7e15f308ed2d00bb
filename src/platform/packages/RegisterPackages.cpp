/*
 * Adds the packages' behaviour types to the type registry, then has four packages register their
 * frame hooks.
 */
#include "platform/packages/RegisterPackages.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/packages/AdSimulation.h"
#include "platform/packages/Animator.h"
#include "platform/packages/BloodScreen.h"
#include "platform/packages/BuildManager.h"
#include "platform/packages/BuildManagerNodeUI.h"
#include "platform/packages/BuildManagerPointer.h"
#include "platform/packages/BuildManagerShop.h"
#include "platform/packages/BuildManagerSite.h"
#include "platform/packages/CameraShake.h"
#include "platform/packages/ClipAnimation.h"
#include "platform/packages/Joystick.h"
#include "platform/packages/MapMarker.h"
#include "platform/packages/MiniMapView.h"
#include "platform/packages/SceneFader.h"
#include "platform/packages/ShooterKitActionCamera.h"
#include "platform/packages/ShooterKitScore.h"
#include "platform/packages/ShooterKitSoldier.h"
#include "platform/packages/TweenPath.h"

namespace sb {

void RegisterPackages() {
    TypeRegistry::Register<Animator, BuildManager, NodeUI, BuildPointer, Shop, BuildSite,
                           ClipAnimation, Joystick, JoystickButton, MapMarker, MiniMapView,
                           SceneFader, ShooterKitActionCamera, ShooterKitScore, ShooterKitSoldier,
                           TweenPath>();
    AdSimulation::RegisterFrameHooks();
    BloodScreen::RegisterFrameHooks();
    // PackageFrames runs hooks in the order they were registered and ignores a pair it already
    // holds, so repeating this call does not advance the shake twice a frame.
    CameraShake::RegisterFrameHooks();
    // Without this hook, names queued by PressButton would never reach GetButtonDown, and a press
    // from an on-screen button would go on reading as pressed.
    Joystick::RegisterFrameHooks();
}

}  // namespace sb
