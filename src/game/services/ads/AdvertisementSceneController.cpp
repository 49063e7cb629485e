/*
 * Runs the stop between two scenes: `GoToAdvertisementScene` stores the target and loads the
 * advertisement scene, where `ShowAd` tries to show an interstitial. Once that has closed, the
 * player is either offered the removal of ads or sent on at once. The offer is a chain of message
 * box and purchase callbacks, with one box reused for the question and the notices. `NextScene`
 * and `AdsViewedLastTime` are static because they have to outlast the change of scene.
 */
#include "game/services/ads/AdvertisementSceneController.h"

#include "engine/core/Text.h"
#include "game/data/save/GameDataManager.h"
#include "game/framework/SceneNames.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/framework/views/MessageBox.h"
#include "game/services/ads/MobileAdsManager.h"
#include "game/services/purchases/IAPManager.h"

namespace kova {
namespace {

IAPManager::Product CheapestAdsRemoval() {
    IAPManager::Product cheapest;
    for (const IAPManager::Product& info :
         IAPManager::instance()->GetProductInfoOfCategory(IAPProductCategory::NoAds)) {
        // Products without store data have no price to compare and are skipped. Of equal prices
        // the first stays, and the result is null if nothing is on sale.
        if (info->product && (!cheapest || info->product->localizedPrice < cheapest->product->localizedPrice))
            cheapest = info;
    }
    return cheapest;
}

void ShowNotice(std::string_view message, MessageBoxButtons button) {
    // The callback closes the box itself, because `OfferToRemoveAds` has switched off closing on a
    // button.
    MessageBox::instance()->ChangeContentAndButtons(LocalizationManager::Localize(message), button,
                                                    [](MessageBoxResult) { MessageBox::instance()->Close(); });
}

}  // namespace

KOVA_TYPE(AdvertisementSceneController, Component) {
    KOVA_FIELDS(shouldPromptToRemoveAds, messageProcessingPurchase, messagePurchaseSucceeded, messagePurchaseFailed);
}

bool AdvertisementSceneController::ShouldShowAds() {
    if (std::exchange(*AdsViewedLastTime, false)) return false;
    const Ref<MobileAdsManager> ads = MobileAdsManager::instance();
    return ads && ads->ShouldShowInterstitial();
}

void AdvertisementSceneController::GoToAdvertisementScene(std::string nextScene) {
    *NextScene = std::move(nextScene);
    GameSceneManager::GoToScene(ProjectConstants::Scenes::ADVERTISEMENT);
}

void AdvertisementSceneController::ProceedToNextScene() { GameSceneManager::GoToScene(*NextScene); }

Routine AdvertisementSceneController::ShowAd() {
    // Leaving at once for want of an ad would otherwise ask for a new scene while this one is
    // still coming in.
    co_await While(GameSceneManager::IsTransitioning);
    // Subscribed before the ad is shown, so that a close reported during the call is not missed.
    MobileAdsManager::InterstitialAdClosedEvent->Subscribe(this, &AdvertisementSceneController::OnAdsClosed);
    *AdsViewedLastTime = MobileAdsManager::instance()->ShowInterstitial();
    // With no ad on screen no closed event will follow, so the scene has to be left from here.
    if (!*AdsViewedLastTime) ProceedToNextScene();
}

void AdvertisementSceneController::OnAdsClosed() {
    // Dropped first, so that another closed event cannot open a second offer or change the scene
    // again.
    MobileAdsManager::InterstitialAdClosedEvent->UnsubscribeAll(this);
    const bool mayOffer = shouldPromptToRemoveAds && !GameDataManager::gameData()->noAds();
    const IAPManager::Product offer = mayOffer ? CheapestAdsRemoval() : nullptr;
    offer ? OfferToRemoveAds(*offer) : ProceedToNextScene();
}

void AdvertisementSceneController::OfferToRemoveAds(const IAPProductInfo& offer) {
    const Ref<MessageBox> box = MessageBox::instance();
    // Leaving the scene hangs on the box closing, whichever button or notice leads to that.
    box->ViewClosedEvent.Subscribe(this, &AdvertisementSceneController::OnRemoveAdsPromptClosed);
    // After a yes the same box goes on to show the purchase notices. Closing on the button would
    // start the next scene in the middle of the purchase.
    box->closeViewOnButtonSelected = false;

    const std::string question = Format(LocalizationManager::Localize(offer.customPurchasePromptMessageFormat),
                                        LocalizationManager::Localize(offer.name), offer.product->localizedPriceText);
    // The id is copied because `offer` is only borrowed for this call, while the answer comes
    // later.
    box->Show(question, MessageBoxButtons::YesNo, [this, box, productId = offer.productId](MessageBoxResult result) {
        result == MessageBoxResult::Yes ? BuyAdsRemoval(productId) : box->Close();
    });
}

void AdvertisementSceneController::BuyAdsRemoval(const std::string& productId) {
    ShowNotice(messageProcessingPurchase, MessageBoxButtons::Cancel);
    // Subscribed before buying, so that a result reported at once still arrives.
    IAPManager::PurchaseCompletedEvent->Subscribe(this, &AdvertisementSceneController::OnAdsRemovalPurchaseCompleted);
    IAPManager::instance()->BuyProduct(productId);
}

void AdvertisementSceneController::OnAdsRemovalPurchaseCompleted(const IAPProductInfo&, bool validPurchase) {
    IAPManager::PurchaseCompletedEvent->UnsubscribeAll(this);
    ShowNotice(validPurchase ? messagePurchaseSucceeded : messagePurchaseFailed, MessageBoxButtons::Ok);
}

void AdvertisementSceneController::OnRemoveAdsPromptClosed() {
    MessageBox::instance()->ViewClosedEvent.UnsubscribeAll(this);
    ProceedToNextScene();
}

}  // namespace kova
