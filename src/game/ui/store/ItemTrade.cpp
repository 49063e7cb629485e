/*
 * Answers how many of an item the save holds and whether its price can be paid, and sells one at a
 * time from the save's currency into its inventory.
 */
#include "game/ui/store/ItemTrade.h"

#include "game/data/save/GameDataManager.h"

namespace kova {

int ItemTrade::QuantityOwned(const ItemDefinition& item) {
    const auto entry = GameDataManager::gameData()->playerInventory().GetItem(item.id);
    // An item without an inventory entry counts as none owned.
    return entry ? entry->quantity : 0;
}

std::string ItemTrade::FormatPrice(const ItemDefinition& item) {
    return GameData::GetFormattedCurrencyWithUnit(item.purchasePrice);
}

bool ItemTrade::CanBuy(const ItemDefinition& item) {
    // The exact price is enough: 500 crons buy an item that costs 500.
    return item.isPurchasable() && GameDataManager::gameData()->currency() >= item.purchasePrice;
}

bool ItemTrade::TryBuy(const ItemDefinition& item) {
    if (!CanBuy(item)) return false;
    GameDataManager::gameData()->SubstractCurrency(item.purchasePrice);
    GameDataManager::gameData()->playerInventory().AddItem(item.id, 1);
    return true;
}

}  // namespace kova
