#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "providers/Provider.h"

namespace kova {

/// Video advertisements. Interstitials have to be loaded; rewarded videos keep themselves ready.
class AdService : public Provider<AdService> {
public:
    static std::shared_ptr<AdService> MakeStandIn();

    Event<> RewardedVideoRewardedEvent;  ///< Followed by the closed event.
    Event<> RewardedVideoClosedEvent;
    Event<> RewardedVideoShowFailedEvent;
    Event<> InterstitialLoadFailedEvent;
    Event<> InterstitialShowFailedEvent;
    Event<> InterstitialClosedEvent;

    virtual void Initialize(std::string_view appKey) = 0;
    virtual void SetPaused(bool isPaused) = 0;

    virtual bool isInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool isRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
};

}  // namespace kova
