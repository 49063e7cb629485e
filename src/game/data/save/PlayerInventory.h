#pragma once

#include "game/data/design/ItemDefinition.h"

namespace kova {

struct InventoryEntry {
    static void Describe(TypeBuilder<InventoryEntry>& type);

    std::string itemId;
    int quantity = 1;
};

/// The items that the player owns. An entry lasts while its quantity is above 0.
class PlayerInventory {
public:
    static void Describe(TypeBuilder<PlayerInventory>& type);

    static constexpr int MaxItemQuantity = 99;

    const std::vector<std::shared_ptr<InventoryEntry>>& entries() const { return entries_; }
    void SetEntries(std::vector<std::shared_ptr<InventoryEntry>> entries);

    bool ContainsItem(const std::string& itemId) { return GetItem(itemId) != nullptr; }
    std::shared_ptr<InventoryEntry> GetItem(const std::string& itemId);
    bool IsFull(const std::string& itemId) { return IsFull(GetItem(itemId)); }
    static bool IsFull(const std::shared_ptr<InventoryEntry>& entry);
    int GetDeletableQuantity(const std::string& itemId);  ///< One that somebody wears is kept back.
    const std::vector<std::shared_ptr<ItemDefinition>>& GetEntryDefinitions();

    void AddItem(const std::string& itemId, int quantity);
    void RemoveItem(const std::string& itemId, int quantity);
    void RemoveItem(const std::string& itemId);

private:
    std::vector<std::shared_ptr<InventoryEntry>> entries_;
    std::map<std::string, std::shared_ptr<InventoryEntry>> entryLookup_;
    std::vector<std::shared_ptr<ItemDefinition>> entryDefintions_;
};

struct EquipmentSlot {
    static void Describe(TypeBuilder<EquipmentSlot>& type);

    bool isEmpty() const { return equipmentId.empty(); }

    std::string equipmentId;
};

/// Items worn together: one of each `EquipmentType`, unless an item allows more.
class EquipmentSet {
public:
    static void Describe(TypeBuilder<EquipmentSet>& type);

    const std::vector<std::string>& equipments() const { return equipments_; }
    bool IsEquip(std::string_view equipmentId) const;
    std::string GetEquipment(EquipmentType equipmentType) const;  ///< The first one's id; empty when there is none.

    void Equip(const EquipmentDefinition& definition);
    void Unequip(EquipmentType equipmentType);
    void Unequip(std::string equipmentId);

private:
    std::vector<std::string> equipments_;
};

class CharacterEquipmentSet : public EquipmentSet {
public:
    static void Describe(TypeBuilder<CharacterEquipmentSet>& type);

    CharacterId characterId = CharacterId::Undefined;
};

/// What each character wears, and what they all do.
struct PlayerEquipments {
    static void Describe(TypeBuilder<PlayerEquipments>& type);

    CharacterEquipmentSet& GetCharacterEquipmentSet(CharacterId characterId);  ///< Added when missing.
    bool IsEquip(CharacterId characterId, std::string_view equipmentId);
    bool IsEquip(std::string_view equipmentId) const;  ///< By anyone.

    std::vector<std::shared_ptr<CharacterEquipmentSet>> characterEquipmentSets;
    EquipmentSet sharedEquipmentSets;
};

}  // namespace kova
