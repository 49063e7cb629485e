#include "providers/purchases/LocalStore.h"

#include "engine/io/Resources.h"

namespace kova {

KOVA_ENUM(ProductType, Consumable, NonConsumable, Subscription);
KOVA_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable);
KOVA_ENUM(PurchaseFailureReason, ExistingPurchasePending, ProductUnavailable, UserCancelled, PaymentDeclined);

KOVA_TYPE(LocalPriceList::Listing) { KOVA_FIELDS(price, description); }
KOVA_TYPE(LocalPriceList, Resource) { KOVA_FIELDS(listings); }
KOVA_TYPE(LocalStore::State) { KOVA_FIELDS(transactionCount, owned, undelivered); }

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
    if (listing == prices->listings.end()) return product;

    product.isAvailable = true;
    product.isOwned = std::ranges::count(state_.owned, product.id) > 0;
    product.localizedPrice = listing->second.price;
    product.localizedPriceText = fmt::format("${:.2f}", product.localizedPrice);
    product.isoCurrencyCode = "USD";
    product.localizedDescription = listing->second.description;
    return product;
}

void LocalStore::Open() {
    if (!listener_) return;
    if (isFailing()) return listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    if (std::ranges::none_of(products_, &StoreProduct::isAvailable))
        return listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);

    listener_->OnInitialized(*this);
    for (const auto& product : products_) {
        for (auto left = std::ranges::count(state_.undelivered, product->id); left > 0; --left) Deliver(*product);
    }
}

void LocalStore::Purchase(const std::shared_ptr<StoreProduct>& product) {
    using enum PurchaseFailureReason;
    if (isAsking()) return Answer([=, this] { Refuse(*product, ExistingPurchasePending); });
    if (!product->isAvailable) return Answer([=, this] { Refuse(*product, ProductUnavailable); });

    Ask("Purchase", {product->localizedDescription, product->localizedPriceText}, [=, this](bool isConfirmed) {
        isConfirmed ? Charge(*product) : Refuse(*product, isFailing() ? PaymentDeclined : UserCancelled);
    });
}

void LocalStore::Charge(StoreProduct& product) {
    product.transactionId = fmt::format("test-{}", ++state_.transactionCount);
    if (product.type != ProductType::Consumable && !std::exchange(product.isOwned, true))
        state_.owned.push_back(product.id);
    state_.undelivered.push_back(product.id);
    Save(state_);
    Deliver(product);
}

void LocalStore::Deliver(const StoreProduct& product) {
    if (!listener_ || listener_->ProcessPurchase(product) == PurchaseProcessingResult::Pending) return;
    state_.undelivered.erase(std::ranges::find(state_.undelivered, product.id));
    Save(state_);
}

void LocalStore::Refuse(const StoreProduct& product, PurchaseFailureReason reason) {
    if (listener_) listener_->OnPurchaseFailed(product, reason);
}

void LocalStore::RestoreTransactions(std::function<void(bool)> done) {
    Answer([=, this] {
        if (isFailing()) return done(false);
        for (const auto& product : products_) {
            if (product->isOwned && listener_) listener_->ProcessPurchase(*product);
        }
        done(true);
    });
}

}  // namespace kova
