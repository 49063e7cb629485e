#pragma once

#include "providers/ads/AdService.h"
#include "providers/standin/StandIn.h"

namespace kova {

/// Shows a short film of our own. Closing a rewarded one early forfeits the reward.
class LocalAds : public AdService, public StandIn {
public:
    LocalAds() : StandIn("Ads") {}

    void Initialize(std::string_view appKey) override { isInitialized_ = !appKey.empty(); }
    void SetPaused(bool isPaused) override { isPaused_ = isPaused; }

    bool isInterstitialReady() const override { return isInterstitialReady_; }
    void LoadInterstitial() override;
    void ShowInterstitial() override;

    bool isRewardedVideoAvailable() const override { return canShow(); }
    void ShowRewardedVideo() override;

private:
    bool canShow() const { return isInitialized_ && !isPaused_ && !isAsking() && !isFailing(); }

    bool isInitialized_ = false;
    bool isPaused_ = false;
    bool isInterstitialReady_ = false;
};

}  // namespace kova
