#pragma once

#include <optional>

#include "providers/ads/AdService.h"
#include "providers/standin/StandIn.h"

namespace kova {

/// Shows a short film of our own. Closing a rewarded one early forfeits the reward. Like a network that has yet to
/// learn about a new player, it has no interstitials during the first run of the app on a device.
class LocalAds : public AdService, public StandIn {
public:
    struct State {
        static void Describe(TypeBuilder<State>& type);

        int runs = 0;  ///< The runs of the app that have started it.
    };

    LocalAds() : StandIn("Ads") {}

    void Initialize(std::string_view appKey) override;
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
    std::optional<bool> isFirstRun_;  ///< Known once it has started.
};

}  // namespace kova
