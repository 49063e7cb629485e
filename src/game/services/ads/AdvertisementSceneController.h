#pragma once

#include "engine/scene/Component.h"

namespace kova {

struct IAPProductInfo;

/// Shows an interstitial between two scenes, and then offers to take the ads away.
class AdvertisementSceneController : public Component {
public:
    static void Describe(TypeBuilder<AdvertisementSceneController>& type);

    static inline AppState<bool> AdsViewedLastTime;
    static inline AppState<std::string> NextScene;

    /// Ask once for each change of scene: the call after an ad was shown says no, and forgets that ad.
    static bool ShouldShowAds();
    static void GoToAdvertisementScene(std::string nextScene);

    bool shouldPromptToRemoveAds = true;
    // Texts, or their keys in the localisation table.
    std::string messageProcessingPurchase;
    std::string messagePurchaseSucceeded;
    std::string messagePurchaseFailed;

    void OnFirstFrame() override { Start(ShowAd()); }

private:
    Routine ShowAd();
    void OnAdsClosed();
    void OfferToRemoveAds(const IAPProductInfo& offer);
    void BuyAdsRemoval(const std::string& productId);
    void OnAdsRemovalPurchaseCompleted(const IAPProductInfo& productInfo, bool validPurchase);
    void OnRemoveAdsPromptClosed();
    static void ProceedToNextScene();
};

}  // namespace kova
