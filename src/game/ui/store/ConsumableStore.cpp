/*
 * Fills the store page for consumables: the list makes a row for each item definition in display
 * order, the details panel shows the chosen row and buys its item, and the page redraws the
 * currency after a purchase. The details panel does not refer to the page; the two are joined by
 * the static ItemPurchasedEvent, to which the page subscribes on its first frame.
 */
#include "game/ui/store/ConsumableStore.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/design/ItemDataManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/ui/store/ItemTrade.h"

namespace kova {

KOVA_TYPE(ConsumableItemListItem, StoreRow) { KOVA_FIELDS(textPrice); }

void ConsumableItemListItem::UpdateContent() {
    // Without texts the label keeps what it had.
    if (const auto texts = ItemDataManager::LoadItemDescription(data()->id)) textName->SetText(texts->name);
    textPrice->SetText(ItemTrade::FormatPrice(*data()));
    icon->SetSprite(ItemDataManager::LoadItemIcon(*data()));
}

KOVA_PLAIN_TYPE(ConsumableItemListController, RowColumn);

void ConsumableItemListController::GenerateListItems() {
    const auto items = ItemDataManager::LoadItemDefinitions(ItemType::Consumable);
    for (const auto& item : ItemDataManager::SortItemDefinitionsForStoreDisplay(items)) CreateListItem(item);
}

KOVA_TYPE(ConsumableItemDetailsPanelController, Component) {
    KOVA_FIELDS(icon, textName, textPrice, textDescription, textStock, buttonBuy);
    KOVA_METHODS(Buy);
}

void ConsumableItemDetailsPanelController::UpdateDetails(StoreListItem<ItemDefinition>& listItem) {
    // The base call is the one that is handed the row, so it comes before selectedItem() is read.
    StoreItemDetailsPanelController::UpdateDetails(listItem);
    const ItemDefinition& item = selectedItem();
    icon->SetSprite(listItem.icon->sprite());
    textPrice->SetText(ItemTrade::FormatPrice(item));
    if (const auto texts = ItemDataManager::LoadItemDescription(item.id)) {
        textName->SetText(texts->name);
        textDescription->SetText(texts->description);
    }
    textStock->SetText(std::to_string(ItemTrade::QuantityOwned(item)));
    buttonBuy->SetInteractable(ItemTrade::CanBuy(item));
}

void ConsumableItemDetailsPanelController::Buy() {
    // A refused purchase just refreshes the panel; the event and the save are for one that went
    // through.
    if (!ItemTrade::TryBuy(selectedItem())) return Refresh();

    ShowChange();
    (*ItemPurchasedEvent)();
    GameDataManager::Save();
}

KOVA_PLAIN_TYPE(ConsumableItemPanelController, StorePage);

void ConsumableItemPanelController::OnFirstFrame() {
    StorePanelController::OnFirstFrame();
    ConsumableItemDetailsPanelController::ItemPurchasedEvent->Subscribe(
        this, &ConsumableItemPanelController::OnItemPurchased);
}

}  // namespace kova
