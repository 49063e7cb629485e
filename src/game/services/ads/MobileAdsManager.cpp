/*
 * Gives the game one place to ask for ads, whichever provider stands behind them. It creates the
 * adapters on the first frame, sends requests to them and passes their events on as static events
 * of its own. Interstitials are withheld from a player who owns `noAds`; rewarded videos are not.
 * `isLoadingRewardedVideo_` admits one video at a time: `ShowRewardedVideo` sets it, and the
 * completed, failed and closed handlers clear it.
 */
#include "game/services/ads/MobileAdsManager.h"

#include "game/data/save/GameDataManager.h"
#include "game/services/ads/MobileAdsController.h"
#include "game/ui/menus/RewardedAdPanelController.h"

namespace kova {

KOVA_ENUM(MobileAdsProvider, EngineAds, IronSource);
KOVA_ENUM(RewardedAdsPurpose, Undefined, DoubleReward, RevivePlayer);

KOVA_TYPE(MobileAdsManager, Component) { KOVA_FIELDS(interstitialAdsProvider, rewardedVideoProvider); }

void MobileAdsManager::OnCreate() { std::ignore = BecomePersistent(); }

std::shared_ptr<MobileAdsController> MobileAdsManager::CreateMobileAdsController(MobileAdsProvider provider) {
    // `EngineAds` has no adapter here. The null means that there are no ads of that kind, which is
    // why the methods below test the pointer before using it.
    return provider == MobileAdsProvider::IronSource ? std::make_shared<IronSourceAdsController>() : nullptr;
}

void MobileAdsManager::OnFirstFrame() {
    // With the same provider for both kinds, one adapter serves both. Two would each subscribe to
    // the same service and each report its events.
    const bool isShared = rewardedVideoProvider == interstitialAdsProvider;
    interstitialAdsController_ = CreateMobileAdsController(interstitialAdsProvider);
    rewardedVideoController_ = isShared ? interstitialAdsController_ : CreateMobileAdsController(rewardedVideoProvider);

    if (const auto& ads = interstitialAdsController_) {
        ads->Initialize();
        ads->InterstitialAdClosedEvent.Subscribe(this, &MobileAdsManager::OnInterstitialAdClosed);
        ads->InterstitialAdFailToLoadEvent.Subscribe(this, &MobileAdsManager::OnInterstitialAdFailToLoad);
    }
    if (const auto& videos = rewardedVideoController_) {
        // A shared adapter was initialized above; doing it again would subscribe its handlers a
        // second time.
        if (!isShared) videos->Initialize();
        videos->RewardedVideoCompletedEvent.Subscribe(this, &MobileAdsManager::OnRewardedVideoCompleted);
        videos->RewardedVideoClosedEvent.Subscribe(this, &MobileAdsManager::OnRewardedVideoClosed);
        videos->RewardedVideoFailToLoadEvent.Subscribe(this, &MobileAdsManager::OnRewardedVideoFailToLoad);
    }
}

void MobileAdsManager::OnTornDown() {
    if (interstitialAdsController_) interstitialAdsController_->Dispose();
    // The pointers are compared so that a shared adapter is disposed of once.
    if (rewardedVideoController_ && rewardedVideoController_ != interstitialAdsController_)
        rewardedVideoController_->Dispose();
}

bool MobileAdsManager::ShouldShowInterstitial() const {
    // Until the game data is loaded nobody is known to own `noAds`, so ads are allowed. The order
    // of the tests keeps `gameData()` from being asked too early.
    return !GameDataManager::IsGameDataLoaded() || !GameDataManager::gameData()->noAds();
}

bool MobileAdsManager::HasInterstitial() const {
    return interstitialAdsController_ && interstitialAdsController_->HasInterstitial();
}

void MobileAdsManager::LoadInterstitial() {
    if (interstitialAdsController_ && ShouldShowInterstitial()) interstitialAdsController_->LoadInterstitial();
}

bool MobileAdsManager::ShowInterstitial() {
    if (!ShouldShowInterstitial()) return false;
    // The event that follows is raised whatever the adapter answered; the return value alone tells
    // whether an ad came up.
    const bool isShown = interstitialAdsController_ && interstitialAdsController_->ShowInterstitial();
    (*InterstitialAdShownEvent)();
    return isShown;
}

bool MobileAdsManager::HasRewardedVideo() const {
    return rewardedVideoController_ && rewardedVideoController_->HasRewardedVideo();
}

void MobileAdsManager::ShowRewardedVideo(RewardedAdsPurpose purpose) {
    // A call during a pending video is dropped without an event, so its purpose is never
    // announced.
    if (isLoadingRewardedVideo_) return;
    // Reported like any other failure, so that a caller waiting for an outcome gets one.
    if (!rewardedVideoController_) return OnRewardedVideoFailToLoad();

    // Set before the adapter is called: a failure reported during the call then clears the flag,
    // instead of being overwritten and blocking later videos.
    SetIsLoadingRewardedVideo(true);
    rewardedVideoController_->ShowRewardedVideo();
    (*RewardedVideoShownEvent)(purpose);
}

void MobileAdsManager::SetIsLoadingRewardedVideo(bool isLoading) {
    isLoadingRewardedVideo_ = isLoading;
    // The panel follows the flag, and may be absent from the scene.
    if (const auto panel = RewardedAdPanelController::instance()) isLoading ? panel->Show() : panel->CloseImmediately();
}

void MobileAdsManager::OnRewardedVideoCompleted() {
    SetIsLoadingRewardedVideo(false);
    (*RewardedVideoCompletedEvent)();
}

void MobileAdsManager::OnRewardedVideoFailToLoad() {
    SetIsLoadingRewardedVideo(false);
    (*RewardedVideoFailToLoadEvent)();
}

// A watched video can raise both completed and closed; whichever comes second finds the flag
// already cleared and still passes its event on.
void MobileAdsManager::OnRewardedVideoClosed() {
    SetIsLoadingRewardedVideo(false);
    (*RewardedVideoClosedEvent)();
}

}  // namespace kova
