/*
 * Registers the item types' fields for reflection and holds the rules for whether an item can be
 * bought and whom equipment fits.
 */
#include "game/data/design/ItemDefinition.h"

#include "game/data/save/GameDataManager.h"

namespace kova {

KOVA_ENUM(ItemType, Consumable, Equipment, KeyItem);
KOVA_ENUM(EquipmentType, Costume, Weapon);
KOVA_ENUM(EquipmentTarget, Character, Shared);

KOVA_TYPE(ItemDefinition) {
    KOVA_FIELDS(id, itemType, purchasePrice, sellPrice, canPurchaseMultiple, isDeletable, isLockedInitially,
                storeSortOrder);
}

KOVA_TYPE(EquipmentDefinition, ItemDefinition) {
    KOVA_FIELDS(equipmentType, equipmentTarget, compatibleCharacters, canEquipMultipleOfSameType);
}

KOVA_TYPE(WeaponDefinition, EquipmentDefinition) { KOVA_FIELDS(upgradeInfo); }
KOVA_TYPE(ItemDescription) { KOVA_FIELDS(name, description); }

bool ItemDefinition::isPurchasable() const {
    if (isLockedInitially) return false;

    // Ownership is read from the current save at each call. With canPurchaseMultiple false, one
    // owned copy is enough to refuse; with it true, only IsFull refuses.
    PlayerInventory& inventory = GameDataManager::gameData()->playerInventory();
    return !inventory.IsFull(id) && (canPurchaseMultiple || !inventory.ContainsItem(id));
}

EquipmentDefinition::EquipmentDefinition(std::string itemId, EquipmentType type) : equipmentType(type) {
    id = std::move(itemId);
    itemType = ItemType::Equipment;
}

// An empty list fits nobody. The equipmentTarget plays no part, so shared equipment must list its
// characters too.
bool EquipmentDefinition::IsCompatible(CharacterId characterId) const {
    return std::ranges::count(compatibleCharacters, characterId) > 0;
}

}  // namespace kova
