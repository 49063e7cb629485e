/*
 * Reports app activations and valid purchases to the social network's analytics. It initialises
 * the social service when needed and learns of purchases by subscribing to IAPManager's event.
 */
#include "game/services/social/FacebookAnalyticsController.h"

#include "game/services/purchases/IAPManager.h"
#include "providers/social/SocialService.h"

namespace kova {

KOVA_PLAIN_TYPE(FacebookAnalyticsController, Component);

void FacebookAnalyticsController::OnCreate() {
    // An instance that does not become persistent stops here and never subscribes, so it cannot
    // report a purchase a second time.
    if (!BecomePersistent()) return;
    ActivateApp();
    IAPManager::PurchaseCompletedEvent->Subscribe(this, &FacebookAnalyticsController::OnIAPPurchaseCompleted);
}

void FacebookAnalyticsController::OnAppPause(bool isPaused) {
    if (!isPaused) ActivateApp();
}

void FacebookAnalyticsController::ActivateApp() {
    const auto logActivation = [] { SocialService::current().LogAppActivation(); };
    // While the service is not initialised, the logging is passed along as its callback instead of
    // running at once.
    SocialService::current().isInitialized() ? logActivation() : SocialService::current().Initialize(logActivation);
}

void FacebookAnalyticsController::OnIAPPurchaseCompleted(const IAPProductInfo& productInfo, bool validPurchase) {
    // Price and currency come from the store's product, which is null until the store has listed
    // it as available.
    if (!validPurchase || !productInfo.product) return;

    Log::Info("FB Log Purchase Completed");
    const StoreProduct& product = *productInfo.product;
    SocialService::current().LogPurchase(float(product.localizedPrice), product.isoCurrencyCode,
                                         Value::Map({{"fb_content_id", productInfo.productId},
                                                     {"fb_content_title", productInfo.name},
                                                     {"fb_currency", product.isoCurrencyCode},
                                                     {"fb_description", product.localizedDescription},
                                                     {"fb_num_items", 1},
                                                     {"fb_transaction_id", product.transactionId}}));
}

}  // namespace kova
