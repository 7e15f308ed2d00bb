// The cross-network ad facade, simulated: a runtime initialised once, a
// banner, interstitials and rewarded ads, with completion events raised in
// the next frame on the game thread.  AdSimulation decides readiness and
// outcomes and records what was shown.
#pragma once

#include "platform/packages/AdEvent.h"

namespace sb::AdFacade {

enum class BannerPosition { Top, Bottom };
enum class BannerSize { Standard, Large };

inline constexpr const char* kNetwork = "Simulated";

void Initialize();
bool IsInitialized();

void ShowBanner(BannerPosition position, BannerSize size);
void HideBanner();
bool IsBannerShowing();
BannerPosition ShownBannerPosition();  // of the banner last shown
BannerSize ShownBannerSize();

bool IsInterstitialReady();
void ShowInterstitial();
bool IsRewardedAdReady();
void ShowRewardedAd();

AdEvent& RewardedAdCompleted();     // (network, placement)
AdEvent& RewardedAdSkipped();
AdEvent& InterstitialAdCompleted();

void Reset();

}  // namespace sb::AdFacade
