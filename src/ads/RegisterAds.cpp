/*
 * Gathers the module's registrations into one call: the component types, then the reward kinds'
 * names, then the manager's template.
 */
#include "ads/RegisterAds.h"

#include "ads/AdsManager.h"
#include "ads/CallAds.h"
#include "ads/RewardType.h"
#include "ads/VideoNotice.h"
#include "ads/VideoOverlay.h"
#include "platform/engine/TypeRegistry.h"

namespace sb {

void RegisterAds() {
    TypeRegistry::Register<AdsManager, CallAds, VideoNotice, VideoOverlay>();
    RegisterRewardTypeNames();
    RegisterAdsManagerTemplate();
}

}  // namespace sb
