#pragma once

#include "game/framework/Singleton.h"

namespace kova {

class MobileAdsController;

enum class MobileAdsProvider { EngineAds, IronSource };
enum class RewardedAdsPurpose { Undefined, DoubleReward, RevivePlayer };

/// Shows interstitials and rewarded videos. It outlives scenes.
class MobileAdsManager : public Singleton<MobileAdsManager> {
public:
    static void Describe(TypeBuilder<MobileAdsManager>& type);

    static inline AppState<Event<>> InterstitialAdShownEvent;
    static inline AppState<Event<>> InterstitialAdFailToLoadEvent;
    static inline AppState<Event<>> InterstitialAdClosedEvent;
    static inline AppState<Event<RewardedAdsPurpose>> RewardedVideoShownEvent;
    static inline AppState<Event<>> RewardedVideoCompletedEvent;  ///< The only sign that a reward was earned.
    static inline AppState<Event<>> RewardedVideoFailToLoadEvent;
    static inline AppState<Event<>> RewardedVideoClosedEvent;

    MobileAdsProvider interstitialAdsProvider = MobileAdsProvider::IronSource;
    MobileAdsProvider rewardedVideoProvider = MobileAdsProvider::IronSource;

    bool ShouldShowInterstitial() const;  ///< False for a player who has bought the ads away.
    bool HasInterstitial() const;
    void LoadInterstitial();
    bool ShowInterstitial();

    bool HasRewardedVideo() const;
    void ShowRewardedVideo(RewardedAdsPurpose purpose);  ///< Ignored while another is pending.
    bool isLoadingRewardedVideo() const { return isLoadingRewardedVideo_; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnTornDown() override;

protected:
    virtual void OnInterstitialAdFailToLoad() { (*InterstitialAdFailToLoadEvent)(); }
    virtual void OnRewardedVideoCompleted();
    virtual void OnRewardedVideoFailToLoad();
    virtual void OnRewardedVideoClosed();

private:
    /// Null for a provider that this game has no adapter for; it then has no ads of that kind.
    static std::shared_ptr<MobileAdsController> CreateMobileAdsController(MobileAdsProvider provider);

    void OnInterstitialAdClosed() { (*InterstitialAdClosedEvent)(); }
    void SetIsLoadingRewardedVideo(bool isLoading);

    std::shared_ptr<MobileAdsController> interstitialAdsController_;
    std::shared_ptr<MobileAdsController> rewardedVideoController_;
    bool isLoadingRewardedVideo_ = false;
};

}  // namespace kova
