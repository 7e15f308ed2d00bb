// The ads manager: banner and interstitial operations, the rewarded flow over
// whichever service has a video ready, and the payout of the pending reward.
#include "ads/AdsManager.h"

#include "ads/VideoNotice.h"
#include "common/BuildSettings.h"
#include "platform/engine/Engine.h"
#include "platform/packages/AdFacade.h"
#include "platform/packages/AdSimulation.h"
#include "platform/services/Application.h"
#include "platform/services/DebugLog.h"

namespace sb {

SB_REGISTER(AdsManager)

void AdsManager::Bind(TypeBuilder<AdsManager>& t) {
    t.SB_FIELD(gameId)
        .SB_FIELD(currentRewardType)
        .SB_OP(ShowBannerAdsTop)
        .SB_OP(HideBannerAds)
        .SB_OP(ShowAdsOnLoading)
        .SB_OP(ShowInterstitialAds)
        .SB_OP(ShowRewardedVideo)
        .SB_OP(VideoRewardSuccess);
}

AdsManager::AdsManager() : gameId(BuildSettings::kVideoAdGameId) {}

// The first manager to wake takes the instance slot and is kept across scene loads. A later copy
// destroys its own object and leaves the slot alone, so IsTheInstance() stays false for it and its
// OnEnable and Start do nothing.
void AdsManager::Awake() {
    if (!AdFacade::IsInitialized()) AdFacade::Initialize();
    AdsManager* stored = Instance();
    if (stored && stored != this) {
        Destroy(&gameObject());
    } else {
        Engine::Get().DontDestroyOnLoad(&gameObject());
        _instance.Set(this);
    }
    Application::SetScreenNeverSleep(true);
}

// A copy on its way out neither talks to the services nor listens to them.
void AdsManager::Start() {
    if (IsTheInstance()) VideoAdService::Initialize(gameId);
}

void AdsManager::OnEnable() {
    // Relies on Awake having filled the slot already; with the slot still empty this would
    // subscribe nothing.
    if (IsTheInstance()) Subscribe();
}

void AdsManager::OnDisable() { Unsubscribe(); }

void AdsManager::Subscribe() {
    // A non-zero rewarded token stands for all three subscriptions. Subscribing again would
    // overwrite the tokens, and the earlier handlers could then no longer be removed.
    if (rewardedToken_) return;
    // The handler holds a bare this pointer, so it must be unsubscribed before the manager goes;
    // OnDisable does that.
    rewardedToken_ = AdFacade::RewardedAdCompleted().Subscribe(
        [this](std::string_view network, std::string_view placement) {
            RewardedAdCompletedHandler(network, placement);
        });
    skippedToken_ = AdFacade::RewardedAdSkipped().Subscribe(
        [](std::string_view, std::string_view) { VideoNotice::Show(VideoNotice::kSkipped); });
    interstitialToken_ = AdFacade::InterstitialAdCompleted().Subscribe(
        [this](std::string_view network, std::string_view placement) {
            InterstitialAdCompletedHandler(network, placement);
        });
}

void AdsManager::Unsubscribe() {
    // A surplus copy never subscribed, so it leaves here with its tokens still zero.
    if (!rewardedToken_) return;
    AdFacade::RewardedAdCompleted().Unsubscribe(rewardedToken_);
    AdFacade::RewardedAdSkipped().Unsubscribe(skippedToken_);
    AdFacade::InterstitialAdCompleted().Unsubscribe(interstitialToken_);
    // Zeroing the tokens lets a later OnEnable subscribe afresh.
    rewardedToken_ = skippedToken_ = interstitialToken_ = 0;
}

void AdsManager::ShowBannerAdsTop() {
    AdFacade::ShowBanner(AdFacade::BannerPosition::Top, AdFacade::BannerSize::Standard);
    Debug::Log("Banner Top");
}

void AdsManager::HideBannerAds() { AdFacade::HideBanner(); }

void AdsManager::ShowAdsOnLoading() {
    if (AdFacade::IsInterstitialReady()) AdFacade::ShowInterstitial();
}

void AdsManager::ShowInterstitialAds() {
    // The video service is preferred and the facade is the fallback; when neither is ready,
    // nothing is shown.
    if (VideoAdService::IsReady()) VideoAdService::Show();
    else if (AdFacade::IsInterstitialReady()) AdFacade::ShowInterstitial();
}

void AdsManager::ShowRewardedVideo(RewardType type) {
    // Stored before any video starts, because neither completion route carries the kind:
    // VideoRewardSuccess reads it back from this field.
    currentRewardType = type;
    Debug::Log(std::string("Reward Type ") + RewardTypeName(type));
    // The two routes report differently: the video service calls back into HandleShowResult, while
    // the facade raises the events subscribed to in Subscribe.
    if (VideoAdService::IsReady(VideoAdService::kRewardedPlacement)) {
        // The manager may be gone by the time the video ends.
        Ref<AdsManager> self(this);
        VideoAdService::Show(VideoAdService::kRewardedPlacement, [self](VideoAdService::ShowResult result) {
            if (AdsManager* manager = self.Get()) manager->HandleShowResult(result);
        });
    } else if (AdFacade::IsRewardedAdReady()) {
        AdFacade::ShowRewardedAd();
    }
}

bool AdsManager::VideoPlaying() { return AdSimulation::VideoPlaying(); }

// A video that pays nothing says so rather than leaving the player waiting.
void AdsManager::HandleShowResult(VideoAdService::ShowResult result) {
    // Only Finished pays. Skipped has its own notice, and any other result counts as failed.
    if (result == VideoAdService::ShowResult::Finished) VideoRewardSuccess();
    else VideoNotice::Show(result == VideoAdService::ShowResult::Skipped ? VideoNotice::kSkipped : VideoNotice::kFailed);
}

void AdsManager::RewardedAdCompletedHandler(std::string_view, std::string_view) {
    Debug::Log("Rewarded ad has completed. The user should be rewarded now.");
    VideoRewardSuccess();
}

void AdsManager::InterstitialAdCompletedHandler(std::string_view, std::string_view) {
    Debug::Log("Interstitial ad has been closed.");
}

void AdsManager::VideoRewardSuccess() {
    Debug::Log("VideoRewardSuccess here");
    // The payer is static, so it is shared by whichever manager is alive. Without one the reward
    // is only logged as unpaid, and the pending kind is still cleared.
    if (rewardPayer_)
        rewardPayer_(currentRewardType);
    else
        Debug::Warn(std::string("AdsManager: nothing pays rewards in this program; the ") +
                    RewardTypeName(currentRewardType) + " reward is not paid");
    // Clearing makes the payout single: after ShowRewardedVideo(Coins) the first completion passes
    // Coins to the payer, and a repeated one passes None.
    currentRewardType = RewardType::None;
}

}  // namespace sb
