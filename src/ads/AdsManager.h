// The one ads manager of a run: talks to the ad facade and the video-ad
// service, remembers which reward the pending rewarded video should pay, and
// has it paid once when a video completes.  It survives scene loads; a second copy
// met in a later scene removes itself.  Scenes create it from the template
// "AdsManager".
#pragma once

#include <string>
#include <string_view>

#include "ads/RewardType.h"
#include "platform/engine/Binding.h"
#include "platform/engine/Instance.h"
#include "platform/packages/VideoAdService.h"

namespace sb {

class AdsManager : public Behaviour {
    SB_TYPE(AdsManager, Behaviour)
public:
    std::string gameId;  // the game's identifier at the video-ad service
    RewardType currentRewardType = RewardType::None;

    AdsManager();
    static AdsManager* Instance() { return _instance.Get(); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowBannerAdsTop();
    void HideBannerAds();
    void ShowAdsOnLoading();
    void ShowInterstitialAds();
    void ShowRewardedVideo(RewardType type);
    void HandleShowResult(VideoAdService::ShowResult result);
    void RewardedAdCompletedHandler(std::string_view network, std::string_view placement);
    void InterstitialAdCompletedHandler(std::string_view network, std::string_view placement);
    void VideoRewardSuccess();
    static bool VideoPlaying();  // a video covers the game

    static void Bind(TypeBuilder<AdsManager>& t);

    // A reward is paid into the level and the menus, which are built on the ads, so the game
    // installs what pays when it starts.
    using RewardPayer = void (*)(RewardType type);
    static void SetRewardPayer(RewardPayer payer) { rewardPayer_ = payer; }

private:
    bool IsTheInstance() const { return Instance() == this; }
    void Subscribe();
    void Unsubscribe();

    static inline InstanceSlot<AdsManager> _instance;
    static inline RewardPayer rewardPayer_ = nullptr;
    int rewardedToken_ = 0;
    int skippedToken_ = 0;
    int interstitialToken_ = 0;
};

}  // namespace sb
