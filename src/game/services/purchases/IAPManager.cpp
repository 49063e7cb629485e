/*
 * Registers the product catalogue with the platform's store, starts purchases and pays out what
 * the store reports as bought. The first frame indexes the products by id and by group and then
 * initialises the store, which answers through the listener methods. BuyProduct normally only
 * starts a purchase; the result arrives later in ProcessPurchase, which records the transaction
 * and passes the product to the content handler. Whether the store is ready is static state, so it
 * does not depend on one instance.
 */
#include "game/services/purchases/IAPManager.h"

#include "game/data/save/GameDataManager.h"
#include "game/services/OnlineSettings.h"
#include "game/services/analytics/CustomAnalyticsManager.h"

namespace kova {

KOVA_ENUM(IAPProductCategory, Currency, NoAds);

KOVA_TYPE(IAPProductInfo) {
    KOVA_FIELDS(productId, productGroupId, name, icon, productType, productCategory, value,
                customPurchasePromptMessageFormat, excludeForPaidVersion, shouldDisplayInStore,
                storeIdOverride_GooglePlay, storeIdOverride_AppleAppStore);
    type.Names("icon", NamedThing::Picture, IAPProductInfo::IconsDirectoryInResources);
}

KOVA_TYPE(IAPManager, Component) {
    KOVA_FIELDS(productInfoList, productContentHandler);
    KOVA_METHODS(BuyProduct, RestorePurchases);
}

void IAPManager::OnCreate() { std::ignore = BecomePersistent(); }

void IAPManager::OnFirstFrame() {
    // Groups are kept in the order in which they are first met: products of groups A, B, A give A
    // with the first and third, then B with the second. A repeated productId keeps its last
    // product in the lookup.
    for (const Product& info : productInfoList) {
        productInfoLookup_[info->productId] = info;
        auto group = std::ranges::find(productInfoListGroups_, info->productGroupId, &Group::productGroupId);
        // The iterator is taken from insert because the old one may be invalid once the vector has
        // grown.
        if (group == productInfoListGroups_.end()) group = productInfoListGroups_.insert(group, {info->productGroupId});
        group->products.push_back(info);
    }
    if (!IsInitialized()) InitializePurchasing();
}

void IAPManager::InitializePurchasing() {
    std::vector<ProductDefinition> catalogue;
    for (const Product& info : productInfoList) {
        // An empty override means that the store knows the product by its productId.
        const auto orOwnId = [&](const std::string& id) { return id.empty() ? info->productId : id; };
        catalogue.push_back({info->productId,
                             info->productType,
                             {{PurchaseService::kAndroidStore, orOwnId(info->storeIdOverride_GooglePlay)},
                              {PurchaseService::kAppleStore, orOwnId(info->storeIdOverride_AppleAppStore)}}});
    }
    PurchaseService::current().Initialize(catalogue, Ref<IAPManager>(this));
}

IAPManager::Product IAPManager::GetProductInfo(std::string_view productId) const {
    const auto found = productInfoLookup_.find(productId);
    return found == productInfoLookup_.end() ? nullptr : found->second;
}

std::vector<IAPManager::Product> IAPManager::GetProductInfoOfCategory(IAPProductCategory category) const {
    // Filters a copy of the list; the products themselves stay shared with the catalogue.
    std::vector<Product> products = productInfoList;
    std::erase_if(products, [=](const Product& info) { return info->productCategory != category; });
    return products;
}

void IAPManager::OnInitialized(PurchaseService& store) {
    Log::Info("OnInitialized: PASS");
    *isStoreReady_ = true;
    // Attached before the event fires, so listeners already find the store's data. A product that
    // the catalogue lacks or that is unavailable is skipped.
    for (const auto& product : store.products()) {
        if (const Product info = GetProductInfo(product->id); info && product->isAvailable) info->product = product;
    }
    (*InitializedEvent)();
}

// The ready flag is not set here, so until an initialisation succeeds BuyProduct and
// RestorePurchases only log.
void IAPManager::OnInitializeFailed(InitializationFailureReason reason) {
    Log::Info("OnInitializeFailed InitializationFailureReason:{}", EnumName(reason));
}

void IAPManager::BuyProduct(std::string_view productId) {
    if (!IsInitialized()) return Log::Info("BuyProductID FAIL. Not initialized.");

    PurchaseService& store = PurchaseService::current();
    // A miss becomes null instead of an early return, so the save check still runs and the last
    // branch below reports it.
    const auto found = std::ranges::find(store.products(), productId, &StoreProduct::id);
    const std::shared_ptr<StoreProduct> product = found == store.products().end() ? nullptr : *found;

    // Nothing is sold that could not be kept, so the game saves first: that also tries again after a failed save.
    GameDataManager::Save();
    if (!GameDataManager::canStore()) {
        Log::Info("BuyProductID FAIL. Progress cannot be saved.");
        return GameDataManager::Tell(std::string(GameDataManager::kPurchaseNeedsSaveMessage));
    }

    // An owned non-consumable is given again without going to the store. This path has no
    // transaction, so none is recorded as delivered.
    if (product && product->type == ProductType::NonConsumable && product->isOwned) {
        OnPurchaseCompleted(productId, true);
    } else if (product && product->isAvailable) {
        Log::Info("Purchasing product asychronously: '{}'", productId);
        // The outcome comes back through the listener, in ProcessPurchase or OnPurchaseFailed.
        store.Purchase(product);
    } else {
        Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    }
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const StoreProduct& purchase) {
    // The store hands a purchase over again when it never heard that it was done, as after a kill in between.
    if (GameDataManager::gameData()->IsTransactionDelivered(purchase.transactionId)) {
        Log::Info("Purchase {} of '{}' was delivered before.", purchase.transactionId, purchase.id);
        return PurchaseProcessingResult::Complete;
    }

    // The id goes into the same save as what the purchase gives.
    GameDataManager::gameData()->AddDeliveredTransaction(purchase.transactionId);
    OnPurchaseCompleted(purchase.id, true);
    // A transaction already marked as delivered has returned above, so a repeat is not recorded
    // again.
    CustomAnalyticsManager::RecordTransaction(purchase);
    // Left pending, the store offers it again at the next start; by then a later save may have kept it after all.
    return GameDataManager::canStore() ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
}

void IAPManager::OnPurchaseCompleted(std::string_view productId, bool validPurchase) {
    Log::Info("Purchase completed: {} {}", productId, validPurchase ? "True" : "False");
    const Product info = GetProductInfo(productId);
    // An id outside the catalogue ends here, before any content or event.
    if (!info) return Log::Warning("The catalogue has no product '{}'.", productId);

    if (validPurchase) productContentHandler->ProvideProductContent(*info);
    // A listener that throws must not leave the purchase pending, or it would be paid out again.
    Guarded(this, "PurchaseCompletedEvent", [&] { (*PurchaseCompletedEvent)(*info, validPurchase); });
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.storeSpecificId,
              EnumName(reason));
}

void IAPManager::RestorePurchases() {
    if (!IsInitialized()) return Log::Info("RestorePurchases FAIL. Not initialized.");

    const DevicePlatform platform = OnlineSettings::current->platform;
    if (platform == DevicePlatform::IPhone || platform == DevicePlatform::MacOS) {
        Log::Info("RestorePurchases started ...");
        return PurchaseService::current().RestoreTransactions(OnPurchaseRestored);
    }
    Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = {}", EnumName(platform));
    // On other platforms listeners still get an answer, a false one, without the store being
    // asked.
    OnPurchaseRestored(false);
}

void IAPManager::OnPurchaseRestored(bool result) {
    Log::Info("Restore purchase: {}", result ? "True" : "False");
    (*PurchaseRestoredEvent)(result);
}

}  // namespace kova
