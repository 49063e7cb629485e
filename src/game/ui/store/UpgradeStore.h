// The store's page for raising a hero's health, weapon and gadgets.
#pragma once

#include "game/data/design/UpgradeItem.h"
#include "game/ui/store/StorePanelController.h"

namespace kova {

class ValueMeter;

class UpgradeListItem : public StoreListItem<UpgradeItem> {
public:
    static void Describe(TypeBuilder<UpgradeListItem>& type);

    Ref<ValueMeter> levelMeter;

    void UpdateContent() override;
};

/// Leaves out locked gadgets, and whatever has only one level.
class UpgradeItemListController : public StoreItemListController<UpgradeItem> {
protected:
    void GenerateListItems() override;
    void CreateListItem(std::shared_ptr<UpgradeItem> data) override;
};

class UpgradeItemDetailsPanelController : public StoreItemDetailsPanelController<UpgradeItem> {
public:
    static void Describe(TypeBuilder<UpgradeItemDetailsPanelController>& type);

    Ref<Image> icon;
    Ref<Label> textName;
    Ref<Label> textCost;
    Ref<Label> textDescription;
    Ref<SceneObject> labelMaxLevel;
    Ref<Button> buttonUpgrade;

    Event<> ItemUpgradedEvent;

    void UpdateDetails(StoreListItem<UpgradeItem>& listItem) override;
    void Upgrade();
    void Downgrade();  ///< For testers: no refund, and no save.
};

class UpgradePanelController : public StorePanelController<UpgradeItem> {
public:
    static void Describe(TypeBuilder<UpgradePanelController>& type);

    Ref<UIViewController> levelUpPanelController;

    void OnFirstFrame() override;

private:
    void OnItemUpgraded();
};

}  // namespace kova
