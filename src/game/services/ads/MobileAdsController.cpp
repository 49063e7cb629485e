/*
 * Links the ad service with the adapter that the manager sees. Events come in through the handlers
 * that `IronSourceAdsController` subscribes in `Initialize`; each logs and raises the adapter's
 * own event. Requests go the other way, straight to `AdService::current()`. The service itself is
 * started separately by `IronSourceController`, with the key for the platform.
 */
#include "game/services/ads/MobileAdsController.h"

#include "game/services/OnlineSettings.h"
#include "providers/ads/AdService.h"

namespace kova {

void MobileAdsController::OnInterstitialAdFailToLoad() {
    Log::Info("Interstitial Ad fail to load.");
    InterstitialAdFailToLoadEvent();
}

void MobileAdsController::OnInterstitialAdClosed() {
    Log::Info("Interstitial Ad closed.");
    InterstitialAdClosedEvent();
}

void MobileAdsController::OnRewardedVideoCompleted() {
    Log::Info("Rewarded video completed.");
    RewardedVideoCompletedEvent();
}

void MobileAdsController::OnRewardedVideoFailToLoad() {
    Log::Info("Rewarded video fail to load.");
    RewardedVideoFailToLoadEvent();
}

void MobileAdsController::OnRewardedVideoClosed() {
    Log::Info("Rewarded video closed.");
    RewardedVideoClosedEvent();
}

void IronSourceAdsController::Initialize() {
    MobileAdsController::Initialize();
    AdService& ads = AdService::current();
    ads.RewardedVideoClosedEvent.Subscribe(this, &IronSourceAdsController::OnRewardedVideoClosed);
    // The reward has an event of its own, apart from closing, so a listener can tell a video that
    // earned something from one that merely went away.
    ads.RewardedVideoRewardedEvent.Subscribe(this, &IronSourceAdsController::OnRewardedVideoCompleted);
    // A video that fails to show is reported as one that failed to load, which leaves listeners a
    // single failure to handle.
    ads.RewardedVideoShowFailedEvent.Subscribe(this, &IronSourceAdsController::OnRewardedVideoFailToLoad);
    ads.InterstitialLoadFailedEvent.Subscribe(this, &IronSourceAdsController::OnInterstitialAdFailToLoad);
    // `AdvertisementSceneController` moves on only at the closed event once `ShowInterstitial` has
    // returned true, so a failed show has to raise it as well.
    ads.InterstitialShowFailedEvent.Subscribe(this, &IronSourceAdsController::OnInterstitialAdClosed);
    ads.InterstitialClosedEvent.Subscribe(this, &IronSourceAdsController::OnInterstitialAdClosed);
}

void IronSourceAdsController::Dispose() {
    MobileAdsController::Dispose();
    AdService& ads = AdService::current();
    // This list has to match the subscriptions in `Initialize`; an event left out would keep a
    // handler of a disposed adapter.
    for (Event<>* event :
         {&ads.RewardedVideoClosedEvent, &ads.RewardedVideoRewardedEvent, &ads.RewardedVideoShowFailedEvent,
          &ads.InterstitialLoadFailedEvent, &ads.InterstitialShowFailedEvent, &ads.InterstitialClosedEvent}) {
        event->UnsubscribeAll(this);
    }
}

bool IronSourceAdsController::HasInterstitial() const { return AdService::current().isInterstitialReady(); }

void IronSourceAdsController::LoadInterstitial() { AdService::current().LoadInterstitial(); }

bool IronSourceAdsController::ShowInterstitial() {
    // A false tells the caller that nothing was started, and so that there is no closing to wait
    // for.
    if (!HasInterstitial()) return false;
    AdService::current().ShowInterstitial();
    return true;
}

bool IronSourceAdsController::HasRewardedVideo() const { return AdService::current().isRewardedVideoAvailable(); }

void IronSourceAdsController::ShowRewardedVideo() { AdService::current().ShowRewardedVideo(); }

KOVA_PLAIN_TYPE(IronSourceController, Component);

const std::string& IronSourceController::AppKey_Android() { return OnlineSettings::current->adsAppKeyAndroid; }

const std::string& IronSourceController::AppKey_IOS() { return OnlineSettings::current->adsAppKeyIOS; }

void IronSourceController::OnCreate() { std::ignore = BecomePersistent(); }

void IronSourceController::OnFirstFrame() {
    // Only iPhone takes the iOS key; MacOS and Other get the Android one.
    const bool isIPhone = OnlineSettings::current->platform == DevicePlatform::IPhone;
    AdService::current().Initialize(isIPhone ? AppKey_IOS() : AppKey_Android());
}

void IronSourceController::OnAppPause(bool isPaused) { AdService::current().SetPaused(isPaused); }

}  // namespace kova
