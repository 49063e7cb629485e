/*
 * Acts as a shop with a local price list, taking a purchase from confirmation to delivery.
 * Initialize builds the products and Open reports to the listener, then delivers again what an
 * earlier run left pending. Purchase asks the player and ends in Charge or Refuse. Charge records
 * the payment before Deliver offers it to the listener, so an interrupted delivery is still
 * pending at the next start.
 */
#include "providers/purchases/LocalStore.h"

#include "engine/io/Resources.h"

namespace kova {

KOVA_ENUM(ProductType, Consumable, NonConsumable, Subscription);
KOVA_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable);
KOVA_ENUM(PurchaseFailureReason, ExistingPurchasePending, ProductUnavailable, UserCancelled, PaymentDeclined);

KOVA_TYPE(LocalPriceList::Listing) { KOVA_FIELDS(price, description); }
KOVA_TYPE(LocalPriceList, Resource) { KOVA_FIELDS(listings); }
KOVA_TYPE(LocalStore::Pending) { KOVA_FIELDS(product, transaction); }
KOVA_TYPE(LocalStore::State) { KOVA_FIELDS(transactionCount, owned, undelivered, pending); }

std::shared_ptr<PurchaseService> PurchaseService::MakeStandIn() { return std::make_shared<LocalStore>(); }

void LocalStore::Initialize(const std::vector<ProductDefinition>& catalogue, Ref<PurchaseListener> listener) {
    listener_ = listener;
    products_.clear();
    for (const ProductDefinition& definition : catalogue)
        products_.push_back(std::make_shared<StoreProduct>(LookUp(definition)));
    Answer([this] { Open(); });
}

StoreProduct LocalStore::LookUp(const ProductDefinition& definition) const {
    StoreProduct product{definition.id, definition.storeIds.at(kAndroidStore), definition.type};
    const auto prices = Resources::Load<LocalPriceList>(LocalPriceList::kPath);
    const auto listing = prices->listings.find(product.storeSpecificId);
    // A product without a listing comes back without price or availability, and Purchase refuses
    // it.
    if (listing == prices->listings.end()) return product;

    product.isAvailable = true;
    product.isOwned = std::ranges::count(state_.owned, product.id) > 0;
    product.localizedPrice = listing->second.price;
    // Always two decimals: 5 becomes $5.00.
    product.localizedPriceText = fmt::format("${:.2f}", product.localizedPrice);
    product.isoCurrencyCode = "USD";
    product.localizedDescription = listing->second.description;
    return product;
}

void LocalStore::Open() {
    if (!listener_) return;
    if (isFailing()) return listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    // One available product is enough to open the store.
    if (std::ranges::none_of(products_, &StoreProduct::isAvailable))
        return listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);

    // Those of an older file had no ids; they get theirs now, and keep them from here on.
    for (std::string& product : std::exchange(state_.undelivered, {}))
        state_.pending.push_back({std::move(product), fmt::format("test-{}", ++state_.transactionCount)});

    // The listener has to hear that the store is open before it is handed any purchases.
    listener_->OnInitialized(*this);
    // Goes over a copy, because Deliver erases from state_.pending and would invalidate the loop's
    // iterators.
    for (const Pending& pending : std::vector(state_.pending)) {
        const auto product = std::ranges::find(products_, pending.product, [](const auto& known) { return known->id; });
        // A pending purchase whose product has left the catalogue is not delivered, but stays
        // recorded.
        if (product != products_.end()) Deliver(**product, pending.transaction);
    }
}

void LocalStore::Purchase(const std::shared_ptr<StoreProduct>& product) {
    using enum PurchaseFailureReason;
    // One purchase at a time: while the sheet is up, a second is refused and the first goes on.
    if (isAsking()) return Answer([=, this] { Refuse(*product, ExistingPurchasePending); });
    if (!product->isAvailable) return Answer([=, this] { Refuse(*product, ProductUnavailable); });

    // The callback copies the shared pointer, so the product outlives a new Initialize that clears
    // products_.
    Ask("Purchase", {product->localizedDescription, product->localizedPriceText}, [=, this](bool isConfirmed) {
        isConfirmed ? Charge(*product) : Refuse(*product, isFailing() ? PaymentDeclined : UserCancelled);
    });
}

void LocalStore::Charge(StoreProduct& product) {
    // A payment that the store cannot record does not happen.
    State charged = state_;
    // The count rises in the copy, so a refused payment uses up no number. From a count of 7 this
    // gives test-8, and if the save fails the next try gives test-8 again.
    const std::string transaction = fmt::format("test-{}", ++charged.transactionCount);
    // Consumables can be bought repeatedly and are never listed as owned. Anything else is listed
    // once, however often it is bought.
    if (product.type != ProductType::Consumable && !std::ranges::count(charged.owned, product.id))
        charged.owned.push_back(product.id);
    charged.pending.push_back({product.id, transaction});
    if (!Save(charged)) return Refuse(product, PurchaseFailureReason::PaymentDeclined);

    // Memory follows the disk only once the save has worked, so the two agree after a refusal.
    state_ = std::move(charged);
    product.transactionId = transaction;
    if (product.type != ProductType::Consumable) product.isOwned = true;
    Deliver(product, transaction);
}

void LocalStore::Deliver(StoreProduct product, const std::string& transaction) {
    // The product is a copy, so giving it an older pending transaction leaves the shared product's
    // own id alone.
    product.transactionId = transaction;
    // If the listener is gone or answers Pending, the entry stays and is offered again at the next
    // Open.
    if (!listener_ || listener_->ProcessPurchase(product) == PurchaseProcessingResult::Pending) return;
    // Matched by transaction and not by product, since the same consumable may be pending more
    // than once.
    std::erase_if(state_.pending, [&](const Pending& pending) { return pending.transaction == transaction; });
    Save(state_);
}

void LocalStore::Refuse(const StoreProduct& product, PurchaseFailureReason reason) {
    if (listener_) listener_->OnPurchaseFailed(product, reason);
}

void LocalStore::RestoreTransactions(std::function<void(bool)> done) {
    Answer([=, this] {
        if (isFailing()) return done(false);
        for (const auto& product : products_) {
            // Consumables are not restored, as they are never marked as owned. The listener's
            // result is not used, because a restore adds nothing to the pending list.
            if (product->isOwned && listener_) listener_->ProcessPurchase(*product);
        }
        // Success means that the store answered, even if the player owned nothing.
        done(true);
    });
}

}  // namespace kova
