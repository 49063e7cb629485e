#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// Shows an interstitial between two scenes.
class AdvertisementSceneController : public Component {
public:
    static void Describe(TypeBuilder<AdvertisementSceneController>& type);

    static inline AppState<bool> AdsViewedLastTime;
    static inline AppState<std::string> NextScene;

    /// Ask once for each change of scene: the call after an ad was shown says no, and forgets that ad.
    static bool ShouldShowAds();
    static void GoToAdvertisementScene(std::string nextScene);

    bool shouldPromptToRemoveAds = true;
    std::string messageProcessingPurchase;
    std::string messagePurchaseSucceeded;
    std::string messagePurchaseFailed;

    void OnFirstFrame() override;
};

}  // namespace kova
