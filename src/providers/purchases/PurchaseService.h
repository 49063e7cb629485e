#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "providers/Provider.h"

namespace kova {

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };
enum class PurchaseFailureReason { ExistingPurchasePending, ProductUnavailable, UserCancelled, PaymentDeclined };

/// A purchase that is left `Pending` is delivered again at the next start.
enum class PurchaseProcessingResult { Complete, Pending };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::map<std::string, std::string> storeIds;  ///< By the store's name.
};

/// A product as the store sees it. The service keeps it up to date.
struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    bool isAvailable = false;
    bool isOwned = false;
    double localizedPrice = 0;
    std::string localizedPriceText;
    std::string isoCurrencyCode;
    std::string localizedDescription;
    std::string transactionId;  ///< Of its latest purchase.
};

class PurchaseService;

class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;

    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(PurchaseService& store) = 0;
};

/// Sells products for real money.
class PurchaseService : public Provider<PurchaseService> {
public:
    static constexpr char kAndroidStore[] = "GooglePlay";
    static constexpr char kAppleStore[] = "AppleAppStore";

    static std::shared_ptr<PurchaseService> MakeStandIn();

    virtual void Initialize(const std::vector<ProductDefinition>& catalogue, Ref<PurchaseListener> listener) = 0;
    virtual const std::vector<std::shared_ptr<StoreProduct>>& products() const = 0;
    virtual void Purchase(const std::shared_ptr<StoreProduct>& product) = 0;
    /// Delivers what the player owns once more. Only Apple's store has this.
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

}  // namespace kova
