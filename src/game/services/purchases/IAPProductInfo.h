#pragma once

#include "engine/core/Reflection.h"
#include "providers/purchases/PurchaseService.h"

namespace kova {

enum class IAPProductCategory { Currency, NoAds };

/// One product of the catalogue.
struct IAPProductInfo {
    static constexpr std::string_view IconsDirectoryInResources = "Store/Icons";

    static void Describe(TypeBuilder<IAPProductInfo>& type);

    std::string productId;
    std::string productGroupId;  ///< The products of a group share one row of the store.
    std::string name;            ///< A key in the localisation table, as is the prompt.
    std::string icon;
    ProductType productType = ProductType::Consumable;
    IAPProductCategory productCategory = IAPProductCategory::Currency;
    float value = 0;                                ///< The crons that a currency product gives.
    std::string customPurchasePromptMessageFormat;  ///< {0} is the name and {1} the price.
    bool excludeForPaidVersion = false;
    bool shouldDisplayInStore = true;
    std::string storeIdOverride_GooglePlay;
    std::string storeIdOverride_AppleAppStore;

    std::shared_ptr<const StoreProduct> product;  ///< Null until the store has said that it is for sale.
};

}  // namespace kova
