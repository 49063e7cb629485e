/*
 * Applies a bought product to the save data, as currency or as the removal of ads, and saves at
 * the end.
 */
#include "game/services/purchases/IAPProductContentHandler.h"

#include "game/data/save/GameDataManager.h"

namespace kova {

KOVA_PLAIN_TYPE(IAPProductContentHandler, Component);
KOVA_PLAIN_TYPE(CustomIAPProductContentHandler, IAPProductContentHandler);

// Currency can be bought repeatedly, so only an ad removal already in effect counts as sold out.
bool CustomIAPProductContentHandler::IsSoldOut(const IAPProductInfo& productInfo) const {
    return productInfo.productCategory == IAPProductCategory::NoAds && GameDataManager::gameData()->noAds();
}

void CustomIAPProductContentHandler::ProvideProductContent(const IAPProductInfo& productInfo) {
    switch (productInfo.productCategory) {
        case IAPProductCategory::Currency:
            GameDataManager::gameData()->AddCurrency(RoundToInt(productInfo.value));
            // Guarded, so a listener that throws cannot keep the save below from running.
            Guarded(this, "CurrencyPurchasedEvent", CurrencyPurchasedEvent);
            break;
        case IAPProductCategory::NoAds: GameDataManager::gameData()->SetNoAds(true); break;
    }
    GameDataManager::Save();
}

}  // namespace kova
