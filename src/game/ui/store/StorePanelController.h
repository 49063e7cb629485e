// What the store's pages share: a list of one hero's goods, beside the details of the selected row.
#pragma once

#include "engine/scene/Broadcaster.h"
#include "game/framework/views/UIViewController.h"
#include "game/ui/store/StoreCurrencyPanelController.h"
#include "game/ui/store/StoreListItem.h"
#include "game/ui/store/StorePlayerSelectionPanelController.h"

namespace kova {

// Lists the goods of one hero at a time. UpdateList() decides when to rebuild, and subclasses fill
// the list in GenerateListItems().
template <class T>
class StoreItemListController : public SelectableList<StoreListItem<T>> {
public:
    CharacterId selectedPlayerId() const { return selectedPlayerId_; }

    virtual void UpdateList(CharacterId playerId) {
        // Undefined means that no hero is chosen yet. Skipping the current hero spares a rebuild
        // when the page's first request and the event name the same one.
        if (playerId == CharacterId::Undefined || playerId == selectedPlayerId_) return;
        // Set before the rows are generated, because GenerateListItems() reads selectedPlayerId()
        // to find the goods.
        selectedPlayerId_ = playerId;
        // A list that doesn't depend on the hero keeps its rows, but an empty one is filled even
        // so.
        if (!this->listItems().empty() && !ShouldUpdateListItemsWhenCharacterChanged()) return;

        this->ClearListItems();
        GenerateListItems();
        this->TransitionListItems();
        this->SelectListItem(GetFirstSelectedItemIndex());
        this->ResetScroller();
        this->Start(this->ResetScrollerAfterStep());
    }

protected:
    virtual int GetFirstSelectedItemIndex() const { return 0; }
    virtual bool ShouldUpdateListItemsWhenCharacterChanged() const { return true; }
    virtual void GenerateListItems() {}
    virtual void CreateListItem(std::shared_ptr<T> data) { this->AddRow(std::move(data)); }

private:
    CharacterId selectedPlayerId_ = CharacterId::Undefined;
};

template <class T>
class StoreItemDetailsPanelController : public Component {
public:
    Ref<StoreListItem<T>> selectedListItem() const { return selectedListItem_; }

    // An override has to call this, because selectedItem(), Refresh() and ShowChange() work on the
    // row stored here.
    virtual void UpdateDetails(StoreListItem<T>& listItem) { selectedListItem_ = listItem; }

    // Does nothing until a row is selected, as CurrencyUpdated can arrive before that.
    void Refresh() {
        if (selectedListItem_) UpdateDetails(*selectedListItem_);
    }

protected:
    // Requires a selected row that has its data.
    T& selectedItem() const { return *selectedListItem_->data(); }

    /// Shows, in the row and here, that something has just happened to the selected item.
    void ShowChange() {
        // The row goes first, because details may copy from it, as the upgrade page does with the
        // icon.
        selectedListItem_->UpdateContent();
        Refresh();
        selectedListItem_->GlowFlash();
    }

private:
    Ref<StoreListItem<T>> selectedListItem_;
};

/// What a `StorePanelController` is, whatever it sells.
class StorePage : public UIViewController {
public:
    static void Describe(TypeBuilder<StorePage>& type);

    Ref<StoreCurrencyPanelController> storeCurrencyPanelController;
    Ref<StorePlayerSelectionPanelController> storePlayerSelectionPanelController;
    Ref<SceneObject> itemListControllerObject;
    Ref<SceneObject> detailsPanelControllerObject;
};

template <class T>
class StorePanelController : public StorePage {
public:
    using List = StoreItemListController<T>;
    using Details = StoreItemDetailsPanelController<T>;

    Ref<List> itemListController() const { return itemListController_; }
    Ref<Details> detailsPanelController() const { return detailsPanelController_; }

    // An override has to call this before it uses either controller, since both are null until
    // then.
    void OnFirstFrame() override {
        itemListController_ = itemListControllerObject->Get<List>();
        detailsPanelController_ = detailsPanelControllerObject->Get<Details>();

        // Subscribed before the first UpdateList(), whose selection of a row is what fills the
        // details.
        itemListController_->ListItemSelectedEvent.Subscribe(this, &StorePanelController::OnListItemSelected);
        storePlayerSelectionPanelController->PlayerSelectedEvent.Subscribe(this,
                                                                           &StorePanelController::OnPlayerSelected);
        // All pages spend from one wallet, and a pack of crons can arrive at any time.
        Broadcaster::On("CurrencyUpdated").Subscribe(detailsPanelController_, &Details::Refresh);
        // The panel may have announced its first hero before this page listened, so it is asked
        // directly. If it hasn't chosen one, UpdateList() ignores Undefined and the event brings
        // the hero later.
        OnPlayerSelected(storePlayerSelectionPanelController->selectedPlayerId());
    }

private:
    void OnPlayerSelected(CharacterId playerId) { itemListController_->UpdateList(playerId); }
    void OnListItemSelected(StoreListItem<T>& listItem) { detailsPanelController_->UpdateDetails(listItem); }

    Ref<List> itemListController_;
    Ref<Details> detailsPanelController_;
};

}  // namespace kova
