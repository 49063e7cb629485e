#pragma once

#include "game/framework/Singleton.h"
#include "game/services/purchases/IAPProductContentHandler.h"

namespace kova {

/// Sells the catalogue through the platform's store. Failures are only logged, but nothing is sold while progress
/// cannot be saved, and a purchase is paid out once however often the store hands it over. It outlives scenes.
class IAPManager : public Singleton<IAPManager>, public PurchaseListener {
public:
    using Product = std::shared_ptr<IAPProductInfo>;

    struct Group {
        std::string productGroupId;
        std::vector<Product> products;
    };

    static void Describe(TypeBuilder<IAPManager>& type);

    static inline AppState<Event<>> InitializedEvent;
    /// The content has been given by then. The flag says whether the purchase was valid.
    static inline AppState<Event<const IAPProductInfo&, bool>> PurchaseCompletedEvent;
    static inline AppState<Event<bool>> PurchaseRestoredEvent;

    std::vector<Product> productInfoList;
    Ref<IAPProductContentHandler> productContentHandler;

    Product GetProductInfo(std::string_view productId) const;  ///< Null before the first frame, too.
    std::vector<Product> GetProductInfoOfCategory(IAPProductCategory category) const;
    const std::vector<Group>& productInfoListGroups() const { return productInfoListGroups_; }  ///< In catalogue order.

    static bool IsInitialized() { return *isStoreReady_; }
    void BuyProduct(std::string_view productId);
    void RestorePurchases();

    void OnCreate() override;
    void OnFirstFrame() override;

    void OnInitializeFailed(InitializationFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchase) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;
    void OnInitialized(PurchaseService& store) override;

protected:
    virtual void OnPurchaseCompleted(std::string_view productId, bool validPurchase);

private:
    void InitializePurchasing();
    static void OnPurchaseRestored(bool result);

    static inline AppState<bool> isStoreReady_;

    std::map<std::string, Product, std::less<>> productInfoLookup_;
    std::vector<Group> productInfoListGroups_;
};

}  // namespace kova
