#pragma once

#include "providers/purchases/PurchaseService.h"
#include "providers/standin/StandIn.h"

namespace kova {

/// What the stand-in store sells, by store id. The rest of the game's catalogue is not available there.
class LocalPriceList : public Resource {
public:
    struct Listing {
        static void Describe(TypeBuilder<Listing>& type);

        double price = 0;  ///< US dollars.
        std::string description;
    };

    static constexpr char kPath[] = "StandIns/PriceList";

    static void Describe(TypeBuilder<LocalPriceList>& type);

    std::map<std::string, Listing> listings;
};

/// Sells through a sheet that says it is a test. No money moves. As real stores do, it hands a purchase over again,
/// with the same transaction id, at each start until the game has confirmed it.
class LocalStore : public PurchaseService, public StandIn {
public:
    /// A purchase that has been paid for and not yet been confirmed as delivered.
    struct Pending {
        static void Describe(TypeBuilder<Pending>& type);

        std::string product;
        std::string transaction;
    };

    struct State {
        static void Describe(TypeBuilder<State>& type);

        int transactionCount = 0;
        std::vector<std::string> owned;
        std::vector<std::string> undelivered;  ///< Product ids, from files of before `pending`; read, never written.
        std::vector<Pending> pending;
    };

    LocalStore() : StandIn("Store") {}

    void Initialize(const std::vector<ProductDefinition>& catalogue, Ref<PurchaseListener> listener) override;
    const std::vector<std::shared_ptr<StoreProduct>>& products() const override { return products_; }
    void Purchase(const std::shared_ptr<StoreProduct>& product) override;
    void RestoreTransactions(std::function<void(bool)> done) override;

private:
    StoreProduct LookUp(const ProductDefinition& definition) const;
    void Open();
    void Charge(StoreProduct& product);
    void Deliver(StoreProduct product, const std::string& transaction);
    void Refuse(const StoreProduct& product, PurchaseFailureReason reason);

    State state_ = Load<State>();
    std::vector<std::shared_ptr<StoreProduct>> products_;
    Ref<PurchaseListener> listener_;
};

}  // namespace kova
