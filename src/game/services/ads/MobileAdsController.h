#pragma once

#include "game/framework/Singleton.h"

namespace kova {

/// An adapter between `MobileAdsManager` and one provider of ads.
class MobileAdsController : public Object {
public:
    Event<> InterstitialAdFailToLoadEvent;
    Event<> InterstitialAdClosedEvent;
    Event<> RewardedVideoCompletedEvent;
    Event<> RewardedVideoFailToLoadEvent;
    Event<> RewardedVideoClosedEvent;

    virtual void Initialize() {}
    virtual void Dispose() {}

    virtual bool HasInterstitial() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool ShowInterstitial() = 0;  ///< Whether there was one to show.
    virtual bool HasRewardedVideo() const = 0;
    virtual void ShowRewardedVideo() = 0;

protected:
    virtual void OnInterstitialAdFailToLoad();
    virtual void OnInterstitialAdClosed();
    virtual void OnRewardedVideoCompleted();
    virtual void OnRewardedVideoFailToLoad();
    virtual void OnRewardedVideoClosed();
};

/// The adapter for the `AdService`. An interstitial that fails to show counts as closed, so nobody waits for it.
class IronSourceAdsController : public MobileAdsController {
public:
    void Initialize() override;
    void Dispose() override;

    bool HasInterstitial() const override;
    void LoadInterstitial() override;
    bool ShowInterstitial() override;
    bool HasRewardedVideo() const override;
    void ShowRewardedVideo() override;
};

/// Starts the `AdService`, and tells it when the app is paused. It outlives scenes.
class IronSourceController : public Singleton<IronSourceController> {
public:
    static const std::string& AppKey_Android();
    static const std::string& AppKey_IOS();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnAppPause(bool isPaused) override;
};

}  // namespace kova
