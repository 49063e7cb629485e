#pragma once

#include <vector>

#include "game/framework/views/UIViewSingleton.h"
#include "game/ui/hud/PausingView.h"
#include "game/ui/store/StoreListItem.h"

namespace kova {

class InGameItemObject;
class ScrollView;
struct InventoryEntry;
struct ItemDefinition;
struct ItemDescription;

/// One kind of consumable that the player owns.
class InGameItemMenuListItem : public StoreListItem<InventoryEntry> {
public:
    static void Describe(TypeBuilder<InGameItemMenuListItem>& type);

    Ref<Label> textInventoryQuantity;
    Ref<Label> textDescription;  ///< Optional.

    const ItemDefinition& itemDefinition() const { return *itemDefinition_; }

    void Initialize(std::shared_ptr<InventoryEntry> entry) override;
    void UpdateContent() override;

    bool CanUse() const;
    void Use();  ///< The inventory reaches the disk with the next save.

private:
    std::shared_ptr<ItemDefinition> itemDefinition_;
    std::shared_ptr<ItemDescription> itemDescription_;
    Ref<InGameItemObject> itemObject_;
};

/// Lists the consumables in the inventory. A row that was used up stays until the list is next shown.
class InGameItemMenuListController : public Component {
public:
    static void Describe(TypeBuilder<InGameItemMenuListController>& type);

    Event<InGameItemMenuListItem&> ListItemClickEvent;
    Ref<SceneObject> itemContainer;
    Ref<InGameItemMenuListItem> listItemTemplate;
    Ref<ScrollView> scroller;
    Ref<SceneObject> emptyNotice;  ///< Optional; stands in for a list without rows.
    bool shouldRegenerateListItems = false;

    const std::vector<Ref<InGameItemMenuListItem>>& listItems() const { return listItems_; }

    void Initialize();
    void OnListItemClicked(InGameItemMenuListItem& item) { ListItemClickEvent(item); }
    void ResetScroller();

    void OnActivated() override { Initialize(); }

private:
    void RemoveSpentListItems();
    void GenerateListItems();
    Routine ResetScrollerTwice();

    std::vector<Ref<InGameItemMenuListItem>> listItems_;
    bool hasList_ = false;
};

/// The menu in which a tap uses an item.
class InGameItemMenuController : public PausingView<UIViewSingleton<InGameItemMenuController>> {
public:
    static void Describe(TypeBuilder<InGameItemMenuController>& type);

    Ref<InGameItemMenuListController> itemListController;

    /// Call it after adding to the inventory during a level.
    void ShouldRegenerateListItems() { itemListController->shouldRegenerateListItems = true; }

    void OnFirstFrame() override;
};

}  // namespace kova
