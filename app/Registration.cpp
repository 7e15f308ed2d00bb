/*
 * Runs the registration functions of the program's parts in a fixed order, in two stages.
 * RegisterLayers needs no data folder and comes first; RegisterContent reads templates and follows
 * once the folder is set, as in main. Each stage has its own static flag, so having run one does
 * not block the other.
 */
#include "app/Registration.h"

#include "ads/RegisterAds.h"
#include "cameras/RegisterCameras.h"
#include "flow/RegisterFlow.h"
#include "gameplay/RegisterGameplay.h"
#include "menus/RegisterMenus.h"
#include "platform/audio/RegisterAudio.h"
#include "platform/packages/RegisterPackages.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/render/RegisterRender.h"
#include "platform/replay/RegisterReplay.h"
#include "platform/ui/RegisterUi.h"
#include "progress/RegisterProgress.h"
#include "radar/RegisterRadar.h"
#include "rewards/RegisterRewards.h"
#include "scenes/ContentReload.h"
#include "scenes/RegisterScenes.h"
#include "scenes/TemplateFiles.h"
#include "towerdefense/RegisterTowerDefense.h"
#include "world/RegisterWorld.h"

namespace sb {

void RegisterLayers() {
    static bool done = false;
    if (done) return;
    // Set before the calls, so a call back into this function while registering returns at once.
    done = true;
    RegisterPhysics();
    RegisterAudio();
    RegisterRender();
    RegisterUi();
    RegisterPackages();
    RegisterReplay();
    RegisterProgress();
    RegisterAds();
    RegisterWorld();
    RegisterTowerDefense();
    RegisterRadar();
    RegisterCameras();
    RegisterGameplay();
    RegisterFlow();
    RegisterMenus();
    RegisterRewards();
    RegisterScenes();
}

void RegisterContent() {
    static bool done = false;
    if (done) return;
    done = true;
    TemplateFiles::RegisterAll();
    ContentReload::RegisterCommand();
}

}  // namespace sb
