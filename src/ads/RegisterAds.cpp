/*
 * Does no ad work itself: the reward names and the template come from functions kept beside what
 * they register.
 */
#include "ads/RegisterAds.h"

#include "ads/AdsManager.h"
#include "ads/CallAds.h"
#include "ads/RewardType.h"
#include "ads/VideoOverlay.h"
#include "platform/engine/TypeRegistry.h"

namespace sb {

void RegisterAds() {
    TypeRegistry::Register<AdsManager, CallAds, VideoOverlay>();
    RegisterRewardTypeNames();
    RegisterAdsManagerTemplate();
}

}  // namespace sb
