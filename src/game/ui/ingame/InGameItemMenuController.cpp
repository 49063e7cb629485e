/*
 * Lists the consumables that the player holds and uses one for each tap. Each activation of the
 * list removes the rows that have run out, and builds new ones only the first time or when the
 * regenerate flag is set. A tap goes from the row's click through ListItemClickEvent to Use, which
 * takes one from the inventory, runs the item's effect and redraws the row.
 */
#include "game/ui/ingame/InGameItemMenuController.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/data/design/ItemDataManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/gadgets/items/InGameItemObject.h"

namespace kova {

KOVA_TYPE(InGameItemMenuListItem, StoreRow) { KOVA_FIELDS(textInventoryQuantity, textDescription); }

void InGameItemMenuListItem::Initialize(std::shared_ptr<InventoryEntry> entry) {
    itemDefinition_ = ItemDataManager::LoadItemDefinition(entry->itemId);
    itemDescription_ = ItemDataManager::LoadItemDescription(entry->itemId);
    itemObject_ = ItemDataManager::LoadItemObject(entry->itemId);
    // Comes last because the move leaves entry empty, and the lookups above still need its id.
    StoreListItem::Initialize(std::move(entry));
}

void InGameItemMenuListItem::UpdateContent() {
    StoreListItem::UpdateContent();
    icon->SetSprite(ItemDataManager::LoadItemIcon(*itemDefinition_));
    textInventoryQuantity->SetText(std::to_string(data()->quantity));
    if (!itemDescription_) return;

    textName->SetText(itemDescription_->name);
    if (textDescription) textDescription->SetText(itemDescription_->description);
}

bool InGameItemMenuListItem::CanUse() const { return data()->quantity > 0; }

void InGameItemMenuListItem::Use() {
    // A spent row stays on screen until the list is next shown, so it can still be tapped.
    if (!CanUse()) return;

    GameDataManager::gameData()->playerInventory().RemoveItem(data()->itemId, 1);
    GlowFlash();
    itemObject_->Use();
    UpdateContent();
}

KOVA_TYPE(InGameItemMenuListController, Component) {
    KOVA_FIELDS(itemContainer, listItemTemplate, scroller, emptyNotice);
}

void InGameItemMenuListController::Initialize() {
    RemoveSpentListItems();
    // hasList_ tells a list that was never built from one that was built and came out empty; going
    // by listItems_ alone would rebuild the latter each time.
    if (shouldRegenerateListItems || !hasList_) GenerateListItems();
    if (emptyNotice) emptyNotice->SetActive(listItems_.empty());
    Start(ResetScrollerTwice());
}

void InGameItemMenuListController::RemoveSpentListItems() {
    std::erase_if(listItems_, [](const auto& item) {
        if (!item->CanUse()) item->object().Destroy();
        return !item->CanUse();
    });
}

void InGameItemMenuListController::GenerateListItems() {
    shouldRegenerateListItems = false;
    hasList_ = true;
    // The exchange empties the member first, so the new rows are not added to destroyed ones.
    for (const auto& item : std::exchange(listItems_, {})) item->object().Destroy();

    for (const auto& entry : GameDataManager::gameData()->playerInventory().entries()) {
        const auto definition = ItemDataManager::LoadItemDefinition(entry->itemId);
        if (entry->quantity <= 0 || !definition || definition->itemType != ItemType::Consumable) continue;

        const auto item = Instantiate(listItemTemplate, {.parent = itemContainer});
        item->Initialize(entry);
        item->onClick.Subscribe(this, [this, item] { OnListItemClicked(*item); });
        listItems_.push_back(item);
    }

    std::ranges::stable_sort(listItems_, {}, [](const auto& item) {
        // The price only breaks ties: a row with order 1 and price 500 comes before one with order
        // 2 and price 100. Rows equal in both keep the order of the inventory.
        return std::pair(item->itemDefinition().storeSortOrder, item->itemDefinition().purchasePrice);
    });
    // Sorting the vector moves nothing in the container, so the sorted order is passed on to the
    // row objects.
    for (int i = 0; i < std::ssize(listItems_); ++i) listItems_[i]->object().SetSiblingIndex(i);
}

void InGameItemMenuListController::ResetScroller() { scroller->SetVerticalPosition(1); }

Routine InGameItemMenuListController::ResetScrollerTwice() {
    ResetScroller();
    co_await NextPhysicsStep();
    ResetScroller();
}

KOVA_TYPE(InGameItemMenuController, UIViewController) { KOVA_FIELDS(itemListController); }

void InGameItemMenuController::OnFirstFrame() {
    itemListController->ListItemClickEvent.Subscribe(this, [](InGameItemMenuListItem& item) { item.Use(); });
}

}  // namespace kova
