// The store's page for items that are used up in a level. The whole squad shares them.
#pragma once

#include "game/data/design/ItemDefinition.h"
#include "game/ui/store/StorePanelController.h"

namespace kova {

class ConsumableItemListItem : public StoreListItem<ItemDefinition> {
public:
    static void Describe(TypeBuilder<ConsumableItemListItem>& type);

    Ref<Label> textPrice;

    void UpdateContent() override;
};

class ConsumableItemListController : public StoreItemListController<ItemDefinition> {
protected:
    // The rows do not depend on the selected character: GenerateListItems() asks for consumables
    // without naming one, so a change of character needs no update.
    bool ShouldUpdateListItemsWhenCharacterChanged() const override { return false; }
    void GenerateListItems() override;
};

class ConsumableItemDetailsPanelController : public StoreItemDetailsPanelController<ItemDefinition> {
public:
    static void Describe(TypeBuilder<ConsumableItemDetailsPanelController>& type);

    // Static, so one event serves every instance and a listener needs no reference to the panel.
    // Buy() raises it only when the purchase went through.
    static inline AppState<Event<>> ItemPurchasedEvent;

    Ref<Image> icon;
    Ref<Label> textName;
    Ref<Label> textPrice;
    Ref<Label> textDescription;
    Ref<Label> textStock;
    Ref<Button> buttonBuy;

    void UpdateDetails(StoreListItem<ItemDefinition>& listItem) override;
    void Buy();
};

class ConsumableItemPanelController : public StorePanelController<ItemDefinition> {
public:
    void OnFirstFrame() override;

private:
    // Just the currency is redrawn here, as Buy() has already called ShowChange() for the item.
    void OnItemPurchased() { storeCurrencyPanelController->UpdateCurrencyDisplay(); }
};

}  // namespace kova
