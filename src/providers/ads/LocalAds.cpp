#include "providers/ads/LocalAds.h"

namespace kova {

std::shared_ptr<AdService> AdService::MakeStandIn() { return std::make_shared<LocalAds>(); }

void LocalAds::LoadInterstitial() {
    Answer([this] {
        isInterstitialReady_ = isInitialized_ && !isFailing();
        if (!isInterstitialReady_) InterstitialLoadFailedEvent();
    });
}

void LocalAds::ShowInterstitial() {
    if (!std::exchange(isInterstitialReady_, false) || !canShow())
        return Answer([this] { InterstitialShowFailedEvent(); });
    Ask("Interstitial", {}, [this](bool) { InterstitialClosedEvent(); });
}

void LocalAds::ShowRewardedVideo() {
    if (!canShow()) return Answer([this] { RewardedVideoShowFailedEvent(); });
    Ask("RewardedVideo", {}, [this](bool wasWatched) {
        if (wasWatched) RewardedVideoRewardedEvent();
        RewardedVideoClosedEvent();
    });
}

}  // namespace kova
