// Rewarded-video buttons.
#include "ads/CallAds.h"

#include "ads/AdsManager.h"

namespace sb {

SB_REGISTER(CallAds)

void CallAds::Bind(TypeBuilder<CallAds>& t) {
    t.SB_OP(CallRewardedAds)
        .SB_OP(CallUnlockGorilla)
        .SB_OP(showInterstitialsOnPause);
}

// Without an ads manager the press does nothing. The coins are not paid here but when the video
// completes.
void CallAds::CallRewardedAds() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardedVideo(RewardType::Coins);
}

// Takes the same road as the coins button; only the kind differs.
void CallAds::CallUnlockGorilla() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardedVideo(RewardType::Unlock);
}

void CallAds::showInterstitialsOnPause() {}

}  // namespace sb
