/*
 * Plays the part of an ad network, answering through the service's events. Initialize must come
 * first with a key that is not empty, or every load and show fails.
 */
#include "providers/ads/LocalAds.h"

#include "engine/core/Reflection.h"

namespace kova {

KOVA_TYPE(LocalAds::State) { KOVA_FIELDS(runs); }

std::shared_ptr<AdService> AdService::MakeStandIn() { return std::make_shared<LocalAds>(); }

void LocalAds::Initialize(std::string_view appKey) {
    isInitialized_ = !appKey.empty();
    // A value here means that this run is already counted, so a repeated call changes only
    // isInitialized_.
    if (isFirstRun_) return;
    State state = Load<State>();
    isFirstRun_ = state.runs == 0;
    ++state.runs;
    Save(state);
}

void LocalAds::LoadInterstitial() {
    Answer([this] {
        isInterstitialReady_ = isInitialized_ && !isFailing() && !isFirstRun_.value_or(true);
        if (!isInterstitialReady_) InterstitialLoadFailedEvent();
    });
}

void LocalAds::ShowInterstitial() {
    // The exchange uses up the loaded ad even if it cannot be shown, so each attempt needs a new
    // load.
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
