/*
 * Defines what an item is: a base with shop and ownership settings, equipment that adds a type and
 * the characters it fits, and weapons that add upgrades. Items are passed around as shared
 * pointers to the base, so code that needs the derived part has to cast down.
 */
#pragma once

#include "game/data/Ids.h"
#include "game/data/design/UpgradeInfo.h"

namespace kova {

enum class ItemType { Consumable, Equipment, KeyItem };
enum class EquipmentType { Costume, Weapon };
enum class EquipmentTarget { Character, Shared };

/// Something the player can own.
struct ItemDefinition {
    static void Describe(TypeBuilder<ItemDefinition>& type);

    virtual ~ItemDefinition() = default;
    // Each derived type overrides this to copy itself whole; inheriting the base version would cut
    // the copy down to the base's fields.
    virtual std::shared_ptr<ItemDefinition> Clone() const { return std::make_shared<ItemDefinition>(*this); }

    bool isEquipable() const { return itemType == ItemType::Equipment; }
    bool isLocked() const { return isLockedInitially; }
    bool isSaleable() const { return false; }
    bool isPurchasable() const;  ///< Given what the player owns already; the price is not looked at.

    std::string id;
    ItemType itemType = ItemType::Consumable;
    int purchasePrice = 100;
    int sellPrice = 50;
    // When false, isPurchasable refuses the item as soon as one is owned.
    bool canPurchaseMultiple = true;
    bool isDeletable = true;
    bool isLockedInitially = false;
    // Lower values come first in the store; ties go to the lower purchasePrice.
    int storeSortOrder = 0;
};

struct EquipmentDefinition : ItemDefinition {
    static void Describe(TypeBuilder<EquipmentDefinition>& type);

    // Leaves itemType at Consumable; the constructor below is the one that sets it to Equipment.
    EquipmentDefinition() = default;
    EquipmentDefinition(std::string itemId, EquipmentType type);
    std::shared_ptr<ItemDefinition> Clone() const override { return std::make_shared<EquipmentDefinition>(*this); }

    bool IsCompatible(CharacterId characterId) const;

    EquipmentType equipmentType = EquipmentType::Costume;
    EquipmentTarget equipmentTarget = EquipmentTarget::Character;
    std::vector<CharacterId> compatibleCharacters;
    bool canEquipMultipleOfSameType = false;
};

struct WeaponDefinition : EquipmentDefinition {
    static void Describe(TypeBuilder<WeaponDefinition>& type);

    std::shared_ptr<ItemDefinition> Clone() const override { return std::make_shared<WeaponDefinition>(*this); }

    UpgradeInfo upgradeInfo;
};

/// An item's texts in one language.
struct ItemDescription {
    static void Describe(TypeBuilder<ItemDescription>& type);

    std::string name;
    std::string description;
};

}  // namespace kova
