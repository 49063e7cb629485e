/*
 * Fills the real-money store with a row for each product group on display and takes a tap on a row
 * through to a purchase. Each row picks the offer it sells and the one it quotes as the regular
 * price. A tap on its buy button reaches the panel as ListItemSelectedEvent, and the panel asks
 * for confirmation before it hands the product id to IAPManager. Results come back through
 * IAPManager's events and refresh the rows' availability. Prices may arrive after the rows exist,
 * so the rows redo their content once the store is initialized.
 */
#include "game/ui/store/IAPStorePanelController.h"

#include "engine/core/Text.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/data/save/GameData.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/views/MessageBox.h"
#include "game/services/ApplicationInfo.h"
#include "game/services/purchases/IAPManager.h"
#include "game/ui/hud/CronPanelController.h"

namespace kova {
namespace {

/// An offer that the store has not priced sorts last.
double PriceOf(const IAPStoreProductListItem::Offer& offer) {
    return offer->product ? offer->product->localizedPrice : kInfinity;
}

bool IsOnDisplay(const IAPProductInfo& product) {
    return product.shouldDisplayInStore && !(ApplicationInfo::IsPaidVersion && product.excludeForPaidVersion);
}

}  // namespace

// A row

KOVA_TYPE(IAPStoreProductListItem, Button) {
    KOVA_FIELDS(textProductName, textProductValue, textProductPrice, textOriginalPrice, textDiscountPercentage,
                productIcon, buttonBuy, pricePanel, labelOriginalPrice, labelSoldOut, priceLoadingText);
}

void IAPStoreProductListItem::Initialize(std::vector<Offer> group) {
    groupedProductInfoList_ = std::move(group);
    UpdateContent();
}

void IAPStoreProductListItem::UpdateContent() {
    // Comes first, because the lines below, ShowDiscount() and UpdateAvailability() all read the
    // offers it picks.
    ChooseOffers();
    const IAPProductInfo& offer = *selectedProductInfo_;

    textProductName->SetText(LocalizationManager::Localize(offer.name));
    const bool isCurrency = offer.productCategory == IAPProductCategory::Currency;
    if (isCurrency) textProductValue->SetText(GameData::GetFormattedCurrencyWithUnit(int(offer.value)));
    if (const auto icon =
            Resources::Load<Sprite>(fmt::format("{}/{}", ProductIconSpriteDirectoryInResources, offer.icon)))
        productIcon->SetSprite(icon);
    textProductPrice->SetText(offer.product ? offer.product->localizedPriceText
                                            : LocalizationManager::Localize(priceLoadingText));
    ShowDiscount();
    UpdateAvailability();
}

// With prices 4.99, 9.99 and one not yet loaded, the order is 4.99, 9.99, unpriced: the row sells
// the first and quotes 9.99 as the original. While no offer is priced, the group's first offer is
// selected and there is no original.
void IAPStoreProductListItem::ChooseOffers() {
    std::vector<Offer> offers = groupedProductInfoList_;
    std::ranges::stable_sort(offers, {}, PriceOf);
    // at() throws on an empty group, so a row needs at least one offer.
    selectedProductInfo_ = offers.at(0);

    Offer dearest = selectedProductInfo_;
    for (const Offer& offer : offers) {
        // Offers without a product are skipped, as their infinite price would win; the strict
        // comparison leaves equal prices without a discount.
        if (offer->product && PriceOf(offer) > PriceOf(dearest)) dearest = offer;
    }
    originalProductInfo_ = dearest == selectedProductInfo_ ? nullptr : dearest;
}

void IAPStoreProductListItem::ShowDiscount() {
    labelOriginalPrice->SetActive(originalProductInfo_ != nullptr);
    if (!originalProductInfo_) return;

    // Both prices are finite here: the original has a product, and the selected offer is cheaper
    // still. With 4.99 against 9.99 the saving is 0.5005, shown as -50 %.
    const double saving = 1 - PriceOf(selectedProductInfo_) / PriceOf(originalProductInfo_);
    textOriginalPrice->SetText(originalProductInfo_->product->localizedPriceText);
    textDiscountPercentage->SetText(fmt::format("-{} %", RoundToInt(float(saving * 100))));
}

void IAPStoreProductListItem::UpdateAvailability() {
    isSoldOut_ = IAPManager::instance()->productContentHandler->IsSoldOut(*selectedProductInfo_);
    // Hiding the button also stops a sold-out row from raising ListItemSelectedEvent through a
    // tap.
    buttonBuy->object().SetActive(!isSoldOut_);
    pricePanel->SetActive(!isSoldOut_);
    labelSoldOut->SetActive(isSoldOut_);
}

// The list

KOVA_TYPE(IAPStoreProductListController, Component) { KOVA_FIELDS(listItemTemplate, listItemContainer, scroller); }

void IAPStoreProductListController::OnFirstFrame() {
    GenerateListItems();
    IAPManager::InitializedEvent->Subscribe(this, &IAPStoreProductListController::OnStoreInitialized);
    Start(ResetScrollerNextFrame());
}

void IAPStoreProductListController::GenerateListItems() {
    // The list is emptied before the old rows are destroyed, so listItems_ holds none that is on
    // its way out.
    for (const auto& row : std::exchange(listItems_, {})) row->object().Destroy();

    for (const IAPManager::Group& group : IAPManager::instance()->productInfoListGroups()) {
        // The group's first product decides for all its offers.
        if (!IsOnDisplay(*group.products.at(0))) continue;

        const auto row = Instantiate(listItemTemplate, {.parent = listItemContainer});
        row->Initialize(group.products);
        row->buttonBuy->onClick.Subscribe(this, [this, row] { ListItemSelectedEvent(*row); });
        listItems_.push_back(row);
    }
}

void IAPStoreProductListController::OnStoreInitialized() {
    // The rows stay and only choose their offers anew, so the subscriptions to their buttons carry
    // over.
    for (const auto& row : listItems_) row->UpdateContent();
}

Routine IAPStoreProductListController::ResetScrollerNextFrame() {
    co_await NextFrame();
    scroller->SetHorizontalPosition(0);
}

void IAPStoreProductListController::UpdateListItemAvailability(const IAPProductInfo& productInfo) {
    for (const auto& row : listItems_) {
        // Compares the offer that the row sells, since that is the id a confirmed prompt buys, and
        // stops at the first match.
        if (row->selectedProductInfo()->productId == productInfo.productId) return row->UpdateAvailability();
    }
}

void IAPStoreProductListController::UpdateAllListItemsAvailability() {
    for (const auto& row : listItems_) row->UpdateAvailability();
}

// The panel

KOVA_TYPE(IAPStorePanelController, UIViewController) {
    KOVA_FIELDS(playerCronPanelController, productListController, purhcasePromptMessageFormat, buttonRestorePurchase,
                restorePurchaseLoadingPanel);
    KOVA_METHODS(RestorePurchase);
}

void IAPStorePanelController::OnFirstFrame() {
    productListController->ListItemSelectedEvent.Subscribe(this, &IAPStorePanelController::OnListItemSelected);
    IAPManager::PurchaseCompletedEvent->Subscribe(this, &IAPStorePanelController::OnPurchaseCompleted);
    IAPManager::PurchaseRestoredEvent->Subscribe(this, &IAPStorePanelController::OnPurchaseRestored);

    const Ref<IAPManager> purchases = IAPManager::instance();
    if (!purchases || !playerCronPanelController) return;
    if (const auto handler = purchases->productContentHandler.As<CustomIAPProductContentHandler>())
        handler->CurrencyPurchasedEvent.Subscribe(playerCronPanelController,
                                                  &PlayerCronPanelController::UpdateCronCount);
}

void IAPStorePanelController::Show() {
    UIViewController::Show();
    if (playerCronPanelController) playerCronPanelController->Show();
}

void IAPStorePanelController::Close() {
    UIViewController::Close();
    if (playerCronPanelController) playerCronPanelController->Close();
}

void IAPStorePanelController::ActivateView() {
    UIViewController::ActivateView();
    buttonRestorePurchase->object().SetActive(false);  // Our platform's store restores purchases by itself.
}

void IAPStorePanelController::RestorePurchase() {
    // Shown before the request goes out, so that an answer arriving during the call can still hide
    // it again.
    SetIsRestoringPurchase(true);
    IAPManager::instance()->RestorePurchases();
}

void IAPStorePanelController::OnListItemSelected(IAPStoreProductListItem& row) {
    // Without store metadata there is no price to put in the prompt, so the tap is dropped.
    if (!row.isProductMetadataLoaded()) return;

    const IAPProductInfo& offer = *row.selectedProductInfo();
    const std::string& custom = offer.customPurchasePromptMessageFormat;
    const std::string format = LocalizationManager::Localize(custom.empty() ? purhcasePromptMessageFormat : custom);
    const std::string prompt = Format(format, LocalizationManager::Localize(offer.name), row.textProductPrice->text());
    // Only the id is captured, by value: the row may have chosen another offer by the time the
    // player answers.
    MessageBox::instance()->Show(prompt, MessageBoxButtons::YesNo, [id = offer.productId](MessageBoxResult result) {
        if (result == MessageBoxResult::Yes) IAPManager::instance()->BuyProduct(id);
    });
}

void IAPStorePanelController::OnPurchaseCompleted(const IAPProductInfo& productInfo, bool validPurchase) {
    // A purchase that isn't valid leaves the rows as they are.
    if (validPurchase) productListController->UpdateListItemAvailability(productInfo);
}

void IAPStorePanelController::OnPurchaseRestored() {
    SetIsRestoringPurchase(false);
    productListController->UpdateAllListItemsAvailability();
}

}  // namespace kova
