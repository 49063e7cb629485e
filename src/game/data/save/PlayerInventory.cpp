/*
 * Keeps the items a player owns and the equipment that is worn, and registers the fields of both.
 * `entries_` holds the records and `entryLookup_` finds them by id, so a change to one must be
 * matched in the other. The methods that add, remove or count go through `GetItem`, which fills
 * the lookup when it is empty. Worn equipment is a separate list of ids, and the two meet in
 * `GetDeletableQuantity`.
 */
#include "game/data/save/PlayerInventory.h"

#include "engine/io/StoredForm.h"
#include "game/data/design/ItemDataManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/data/save/RecordLists.h"

namespace kova {

namespace {

bool CheckQuantity(int quantity) {
    if (quantity <= 0) Log::Error("Invalid quantity: {}", quantity);
    return quantity > 0;
}

// An id without a definition, or whose definition is not equipment, matches no type, so
// unequipping by type leaves it listed.
bool IsOfType(const std::string& itemId, EquipmentType type) {
    const auto equipment = std::dynamic_pointer_cast<EquipmentDefinition>(ItemDataManager::LoadItemDefinition(itemId));
    return equipment && equipment->equipmentType == type;
}

}  // namespace

KOVA_TYPE(InventoryEntry) { KOVA_FIELDS(itemId, quantity); }

KOVA_TYPE(PlayerInventory) {
    type.Field("_entries", &PlayerInventory::entries_);
    type.Field("_entryLookup", &PlayerInventory::entryLookup_);
    KOVA_FIELDS(entryDefintions_);
    StoredForm::Edit<PlayerInventory>("entryDefintions").xmlName = "";
}

KOVA_TYPE(EquipmentSlot) { KOVA_FIELDS(equipmentId); }
KOVA_TYPE(EquipmentSet) { type.Field("_equipments", &EquipmentSet::equipments_); }
KOVA_TYPE(CharacterEquipmentSet, EquipmentSet) { KOVA_FIELDS(characterId); }

KOVA_TYPE(PlayerEquipments) {
    type.Field("_characterEquipmentSets", &PlayerEquipments::characterEquipmentSets);
    type.Field("_sharedEquipmentSets", &PlayerEquipments::sharedEquipmentSets);
}

void PlayerInventory::SetEntries(std::vector<std::shared_ptr<InventoryEntry>> entries) {
    entries_ = std::move(entries);
    // An empty lookup makes the next `GetItem` index the new list; a kept one would go on
    // returning the old records.
    entryLookup_.clear();
}

std::shared_ptr<InventoryEntry> PlayerInventory::GetItem(const std::string& itemId) {
    return FindRecord(entryLookup_, entries_, &InventoryEntry::itemId, itemId);
}

bool PlayerInventory::IsFull(const std::shared_ptr<InventoryEntry>& entry) {
    return entry && entry->quantity >= MaxItemQuantity;
}

int PlayerInventory::GetDeletableQuantity(const std::string& itemId) {
    const auto entry = GetItem(itemId);
    const auto definition = entry ? ItemDataManager::LoadItemDefinition(itemId) : nullptr;
    if (!definition || !definition->isDeletable) return 0;

    // One copy is held back however many sets list the id: 3 owned and worn give 2, and 1 gives 0.
    return entry->quantity - (GameDataManager::gameData()->playerEquipments().IsEquip(itemId) ? 1 : 0);
}

// Refills the same member on each call, which also changes what an earlier caller's reference
// shows. Entries without a definition are skipped, so indexes need not match `entries()`.
const std::vector<std::shared_ptr<ItemDefinition>>& PlayerInventory::GetEntryDefinitions() {
    entryDefintions_.clear();
    for (const auto& entry : entries_) {
        if (auto definition = ItemDataManager::LoadItemDefinition(entry->itemId))
            entryDefintions_.push_back(definition);
    }
    return entryDefintions_;
}

void PlayerInventory::AddItem(const std::string& itemId, int quantity) {
    if (itemId.empty() || !CheckQuantity(quantity)) return;

    auto entry = GetItem(itemId);
    // `GetItem` has already indexed the existing entries. Adding to a lookup that was still empty
    // would make it pass for complete, and hide the others.
    if (!entry) entry = entryLookup_[itemId] = AppendRecord(entries_, {itemId, 0});
    entry->quantity = ClampToRange(std::int64_t(entry->quantity) + quantity, 1, MaxItemQuantity);
}

void PlayerInventory::RemoveItem(const std::string& itemId, int quantity) {
    const auto entry = GetItem(itemId);
    if (!CheckQuantity(quantity) || !entry) return;

    // Taking 5 from 3 stops at 0, which then drops the entry.
    entry->quantity = ClampToRange(std::int64_t(entry->quantity) - quantity, 0);
    if (entry->quantity == 0) RemoveItem(itemId);
}

void PlayerInventory::RemoveItem(const std::string& itemId) {
    const auto entry = GetItem(itemId);
    if (!entry) return;

    std::erase(entries_, entry);
    entryLookup_.erase(entry->itemId);
}

bool EquipmentSet::IsEquip(std::string_view equipmentId) const {
    return !equipmentId.empty() && IsListed(equipments_, equipmentId);
}

std::string EquipmentSet::GetEquipment(EquipmentType equipmentType) const {
    for (const std::string& id : equipments_) {
        if (IsOfType(id, equipmentType)) return id;
    }
    return {};
}

void EquipmentSet::Equip(const EquipmentDefinition& definition) {
    if (IsEquip(definition.id)) return;

    // The new item's own flag decides: without it, everything of that type comes off, even items
    // that allow several.
    if (!definition.canEquipMultipleOfSameType) Unequip(definition.equipmentType);
    equipments_.push_back(definition.id);
}

void EquipmentSet::Unequip(EquipmentType equipmentType) {
    std::erase_if(equipments_, [&](const std::string& id) { return IsOfType(id, equipmentType); });
}

// The id is a copy, so a caller may pass an element of `equipments()`, which erasing would
// otherwise shift during the comparison.
void EquipmentSet::Unequip(std::string equipmentId) { std::erase(equipments_, equipmentId); }

CharacterEquipmentSet& PlayerEquipments::GetCharacterEquipmentSet(CharacterId characterId) {
    auto set = FindRecord(characterEquipmentSets, &CharacterEquipmentSet::characterId, characterId);
    if (!set) {
        set = AppendRecord(characterEquipmentSets, {});
        set->characterId = characterId;
    }
    // The reference outlasts later additions, because the list holds pointers and growing it does
    // not move the sets.
    return *set;
}

bool PlayerEquipments::IsEquip(CharacterId characterId, std::string_view equipmentId) {
    return GetCharacterEquipmentSet(characterId).IsEquip(equipmentId);
}

bool PlayerEquipments::IsEquip(std::string_view equipmentId) const {
    return sharedEquipmentSets.IsEquip(equipmentId) ||
           std::ranges::any_of(characterEquipmentSets, [&](const auto& set) { return set->IsEquip(equipmentId); });
}

}  // namespace kova
