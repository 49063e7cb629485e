/*
 * Sells upgrades for a hero's HP, weapon and unlocked gadgets. The list controller builds the
 * rows, the details panel shows the selected item and spends crons on it, and the page reacts to
 * ItemUpgradedEvent with a new wallet display and the level-up panel. An upgrade is paid for,
 * applied, shown, announced and then saved, in that order.
 */
#include "game/ui/store/UpgradeStore.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/design/GadgetInfoManager.h"
#include "game/data/design/PlayerInfoManager.h"
#include "game/data/design/UpgradeItemInfoManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/ui/hud/Meters.h"

namespace kova {

KOVA_TYPE(UpgradeListItem, StoreRow) { KOVA_FIELDS(levelMeter); }

void UpgradeListItem::UpdateContent() {
    const UpgradeItem& item = *data();
    // The meter counts steps above the base level: with base 1, limit 5 and current level 3 it
    // shows 2 of 4.
    levelMeter->SetMaxValue(item.levelLimit() - item.baseLevel());
    levelMeter->SetValue(item.currentLevel() - item.baseLevel());
    textName->SetText(item.currentName());
    icon->SetSprite(UpgradeItemInfoManager::LoadIcon(item));
}

KOVA_PLAIN_TYPE(UpgradeItemListController, RowColumn);

void UpgradeItemListController::GenerateListItems() {
    // Created first, so that it is row 0, which the base selects by default.
    CreateListItem(UpgradeItemInfoManager::LoadUpgradeItem_HP());

    const PlayerInfo* player = PlayerInfoManager::GetPlayerInfo(selectedPlayerId());
    if (player && !player->weaponId.empty())
        CreateListItem(UpgradeItemInfoManager::LoadUpgradeItem_Weapon(player->weaponId));

    for (const GadgetInfo& gadget : GadgetInfoManager::GetPlayerGadgetInfo(selectedPlayerId())) {
        if (GameDataManager::gameData()->IsGadgetUnlocked(gadget.id))
            CreateListItem(UpgradeItemInfoManager::LoadUpgradeItem_Gadget(gadget.id));
    }
}

void UpgradeItemListController::CreateListItem(std::shared_ptr<UpgradeItem> data) {
    if (!data) return;
    data->playerId = selectedPlayerId();
    // A limit of 1 leaves nothing to upgrade to, so such an item gets no row.
    if (data->levelLimit() > 1) StoreItemListController::CreateListItem(std::move(data));
}

KOVA_TYPE(UpgradeItemDetailsPanelController, Component) {
    KOVA_FIELDS(icon, textName, textCost, textDescription, labelMaxLevel, buttonUpgrade);
    KOVA_METHODS(Upgrade, Downgrade);
}

// Also runs through Refresh() when the currency changes, which keeps the button in step with the
// wallet.
void UpgradeItemDetailsPanelController::UpdateDetails(StoreListItem<UpgradeItem>& listItem) {
    StoreItemDetailsPanelController::UpdateDetails(listItem);
    const UpgradeItem& item = selectedItem();
    icon->SetSprite(listItem.icon->sprite());
    textName->SetText(item.currentName());
    textDescription->SetText(item.currentDescription());
    labelMaxLevel->SetActive(item.ReachLevelLimit());
    textCost->SetText(item.ReachLevelLimit() ? "-" : GameData::GetFormattedCurrencyWithUnit(item.upgradeCost()));
    buttonUpgrade->SetInteractable(item.CanUpgrade());
}

void UpgradeItemDetailsPanelController::Upgrade() {
    UpgradeItem& item = selectedItem();
    // Checked again at the tap, since the button's state dates from the last update; a refusal
    // redraws the panel.
    if (!item.CanUpgrade()) return Refresh();

    // Charged before the level rises, while upgradeCost() still belongs to the step being bought.
    GameDataManager::gameData()->SubstractCurrency(item.upgradeCost());
    item.Upgrade();
    ShowChange();
    ItemUpgradedEvent();
    GameDataManager::Save();
}

void UpgradeItemDetailsPanelController::Downgrade() {
    selectedItem().Downgrade();
    ShowChange();
}

KOVA_TYPE(UpgradePanelController, StorePage) { KOVA_FIELDS(levelUpPanelController); }

void UpgradePanelController::OnFirstFrame() {
    // Has to come first: detailsPanelController() is null until the base has looked it up.
    StorePanelController::OnFirstFrame();
    const auto details = detailsPanelController().As<UpgradeItemDetailsPanelController>();
    details->ItemUpgradedEvent.Subscribe(this, &UpgradePanelController::OnItemUpgraded);
}

void UpgradePanelController::OnItemUpgraded() {
    storeCurrencyPanelController->UpdateCurrencyDisplay();
    levelUpPanelController->Show();
}

}  // namespace kova
