// The simulated cross-network ad facade.
#include "platform/packages/AdFacade.h"

#include <string>

#include "platform/packages/AdSimulation.h"

namespace sb::AdFacade {
namespace {

struct State {
    bool initialized = false;
    bool bannerShowing = false;
    BannerPosition bannerPosition = BannerPosition::Top;
    BannerSize bannerSize = BannerSize::Standard;
    AdEvent rewardedCompleted;
    AdEvent rewardedSkipped;
    AdEvent interstitialCompleted;
};

// Built on first use and never moved, so the event references handed out below stay valid.
State& S() {
    static State state;
    return state;
}

std::string BannerEntry(BannerPosition position, BannerSize size) {
    std::string entry = "banner ";
    entry += position == BannerPosition::Top ? "top " : "bottom ";
    entry += size == BannerSize::Standard ? "standard" : "large";
    return entry;
}

// Runs when the video ends, not when it is shown, so listeners added while it plays are called
// too.
void EndRewardedAd(AdSimulation::Outcome outcome) {
    using Outcome = AdSimulation::Outcome;
    if (outcome == Outcome::Finished) S().rewardedCompleted.Raise(kNetwork, "Rewarded");
    else if (outcome == Outcome::Skipped) S().rewardedSkipped.Raise(kNetwork, "Rewarded");
    // A failed ad simply never completes.
}

}  // namespace

void Initialize() { S().initialized = true; }
bool IsInitialized() { return S().initialized; }

void ShowBanner(BannerPosition position, BannerSize size) {
    // Before Initialize nothing is shown or recorded. A second call while a banner shows replaces
    // its position and size and records another entry.
    if (!S().initialized) return;
    S().bannerShowing = true;
    S().bannerPosition = position;
    S().bannerSize = size;
    AdSimulation::Record(BannerEntry(position, size));
}

void HideBanner() {
    // Hiding twice records only one "banner hidden". Position and size are kept.
    if (!S().bannerShowing) return;
    S().bannerShowing = false;
    AdSimulation::Record("banner hidden");
}

bool IsBannerShowing() { return S().bannerShowing; }
BannerPosition ShownBannerPosition() { return S().bannerPosition; }
BannerSize ShownBannerSize() { return S().bannerSize; }

bool IsInterstitialReady() { return S().initialized && AdSimulation::InterstitialReady(); }

void ShowInterstitial() {
    if (!IsInterstitialReady()) return;
    AdSimulation::Record("interstitial");
    // The ending is fixed and the callback ignores its argument, so even a skipped interstitial
    // raises completed. TakeOutcome isn't called, which leaves a chosen result for a later video.
    AdSimulation::PlayVideo(AdSimulation::kVideoTitle, AdSimulation::Outcome::Finished, [](AdSimulation::Outcome) {
        S().interstitialCompleted.Raise(kNetwork, "Interstitial");
    });
}

bool IsRewardedAdReady() {
    return S().initialized && AdSimulation::RewardedReady();
}

void ShowRewardedAd() {
    if (!IsRewardedAdReady()) return;
    AdSimulation::Record("rewarded ad");
    // Taking the outcome sets the next one back to Finished, so it must come after the readiness
    // check; a refused call then uses nothing up.
    const AdSimulation::Outcome outcome = AdSimulation::TakeOutcome();
    AdSimulation::PlayVideo(AdSimulation::kRewardedTitle, outcome, EndRewardedAd);
}

AdEvent& RewardedAdCompleted() { return S().rewardedCompleted; }
AdEvent& RewardedAdSkipped() { return S().rewardedSkipped; }
AdEvent& InterstitialAdCompleted() { return S().interstitialCompleted; }

// Assigns into the same object: event references survive but their listeners are gone, tokens
// count from 1 again, and Initialize must be called anew.
void Reset() { S() = State{}; }

}  // namespace sb::AdFacade
