// The screen that sells for real money.
#pragma once

#include "engine/ui/Control.h"
#include "game/framework/views/UIViewController.h"
#include "game/services/purchases/IAPProductInfo.h"

namespace kova {

class Image;
class Label;
class PlayerCronPanelController;
class ScrollView;

/// Sells the cheapest offer of one product group, and shows the dearest as its regular price.
class IAPStoreProductListItem : public Button {
public:
    using Offer = std::shared_ptr<IAPProductInfo>;

    static void Describe(TypeBuilder<IAPStoreProductListItem>& type);

    static constexpr std::string_view ProductIconSpriteDirectoryInResources = IAPProductInfo::IconsDirectoryInResources;

    Ref<Label> textProductName;
    Ref<Label> textProductValue;  ///< The crons in a pack.
    Ref<Label> textProductPrice;
    Ref<Label> textOriginalPrice;
    Ref<Label> textDiscountPercentage;
    Ref<Image> productIcon;
    Ref<Button> buttonBuy;
    Ref<SceneObject> pricePanel;
    Ref<SceneObject> labelOriginalPrice;
    Ref<SceneObject> labelSoldOut;
    std::string priceLoadingText = "loading...";  ///< Also its key in the localisation table.

    // Null until Initialize() has run. UpdateContent() may replace it, so ask again instead of
    // keeping it.
    const Offer& selectedProductInfo() const { return selectedProductInfo_; }
    const Offer& originalProductInfo() const { return originalProductInfo_; }  ///< Null without a discount.
    // False while the store has sent no price for any offer of the group, since a priced offer
    // sorts before the unpriced ones.
    bool isProductMetadataLoaded() const { return selectedProductInfo_ && selectedProductInfo_->product; }
    bool isSoldOut() const { return isSoldOut_; }

    // Takes the offers of one group, at least one, in the order that decides between equal prices.
    void Initialize(std::vector<Offer> group);
    // Chooses the offers again before it redraws, so it is also the call to make when prices have
    // arrived.
    void UpdateContent();
    // Redraws only the sold-out state of the current offer, which is enough after a purchase.
    void UpdateAvailability();

private:
    void ChooseOffers();
    void ShowDiscount();

    // Kept whole and in the given order, so that ChooseOffers() can start over when prices change.
    std::vector<Offer> groupedProductInfoList_;
    Offer selectedProductInfo_;
    Offer originalProductInfo_;
    bool isSoldOut_ = false;
};

// Builds the rows and passes taps on their buy buttons on; it starts no purchase itself.
class IAPStoreProductListController : public Component {
public:
    static void Describe(TypeBuilder<IAPStoreProductListController>& type);

    Ref<IAPStoreProductListItem> listItemTemplate;
    Ref<SceneObject> listItemContainer;
    Ref<ScrollView> scroller;

    Event<IAPStoreProductListItem&> ListItemSelectedEvent;  ///< Its buy button was tapped.

    const std::vector<Ref<IAPStoreProductListItem>>& listItems() const { return listItems_; }

    void UpdateListItemAvailability(const IAPProductInfo& productInfo);
    // For restored purchases, whose event doesn't name a product.
    void UpdateAllListItemsAvailability();

    void OnFirstFrame() override;

private:
    void GenerateListItems();
    void OnStoreInitialized();
    Routine ResetScrollerNextFrame();

    std::vector<Ref<IAPStoreProductListItem>> listItems_;
};

// Connects the list with IAPManager: it confirms and starts purchases, and refreshes rows when
// results arrive.
class IAPStorePanelController : public UIViewController {
public:
    static void Describe(TypeBuilder<IAPStorePanelController>& type);

    Ref<PlayerCronPanelController> playerCronPanelController;  ///< Optional; comes and goes with this view.
    Ref<IAPStoreProductListController> productListController;
    std::string purhcasePromptMessageFormat;  ///< A text key; {0} is the product's name and {1} its price.
    Ref<Button> buttonRestorePurchase;
    Ref<SceneObject> restorePurchaseLoadingPanel;

    // The loading panel's visibility is the state, with no separate flag to keep in step.
    bool isRestoringPurchase() const { return restorePurchaseLoadingPanel->isActive(); }
    void SetIsRestoringPurchase(bool isRestoring) { restorePurchaseLoadingPanel->SetActive(isRestoring); }

    void Show() override;
    void Close() override;
    void RestorePurchase();

    void OnFirstFrame() override;

protected:
    void ActivateView() override;

private:
    void OnListItemSelected(IAPStoreProductListItem& row);
    void OnPurchaseCompleted(const IAPProductInfo& productInfo, bool validPurchase);
    void OnPurchaseRestored();
};

}  // namespace kova
