/*
 * Indexes the item definition assets by name, parses each on first request and hands out the same
 * shared object afterwards. The bulk loaders all start from LoadAllItemDefinitions, which goes
 * through LoadItemDefinition for each id, and then filter the result. Descriptions sit in a second
 * cache whose key includes the language, so a language switch leads to new entries and leaves the
 * old ones in place.
 */
#include "game/data/design/ItemDataManager.h"

#include "engine/core/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"
#include "game/data/design/DesignTable.h"
#include "game/framework/ProjectConstants.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/gadgets/items/InGameItemObject.h"

namespace kova {

namespace {

namespace Paths = ProjectConstants::Paths;

struct Item {
    Asset<TextAsset> source;
    std::shared_ptr<ItemDefinition> definition;  ///< Parsed on first use.
};

// The asset's name becomes the item's id. Only the source is filled in here; the definition stays
// null until ParsedDefinition needs it. The transparent std::less lets find take a string_view
// without building a string.
AppState<std::map<std::string, Item, std::less<>>> items{[] {
    std::map<std::string, Item, std::less<>> byId;
    for (const auto& source : Resources::LoadAll<TextAsset>(Paths::ITEM_DEFINITIONS)) byId[source->name()] = {source};
    return byId;
}};

/// By resource path, which holds the language.
AppState<std::map<std::string, std::shared_ptr<ItemDescription>>> descriptions;

std::shared_ptr<ItemDefinition> ParsedDefinition(std::string_view id) {
    const auto found = items->find(id);
    if (found == items->end()) return nullptr;

    Item& item = found->second;
    // A failed parse leaves the definition null, so the next request tries again.
    if (!item.definition) {
        item.definition = DataSerializer::DeserializeXml<ItemDefinition>(Trim(item.source->text));
        // The asset's name replaces whatever id the XML holds, so the definition's id and its key
        // in the map agree.
        if (item.definition) item.definition->id = id;
    }
    return item.definition;
}

// Hands the loaded handle straight back, null or not, so that a loader can log a failure and
// return in one expression.
template <class Handle>
Handle Checked(Handle loaded, std::string_view what, std::string_view path) {
    if (!loaded) Log::Error("Failed to load {} at Resources/{}", what, path);
    return loaded;
}

}  // namespace

KOVA_TYPE(DefaultInventoryInfo) { KOVA_FIELDS(defaultInventoryEntries, defaultPlayerEquipments); }

std::shared_ptr<ItemDefinition> ItemDataManager::LoadItemDefinition(std::string_view id) {
    const auto definition = ParsedDefinition(id);
    if (!definition) {
        Log::Error("Failed to load item definition with id {}", id);
        return nullptr;
    }
    // The result is dropped on purpose: the call fills the description cache for the current
    // language and logs a missing text. A missing description does not stop the definition from
    // being returned.
    LoadItemDescription(id);
    return definition;
}

ItemDataManager::Definitions ItemDataManager::LoadAllItemDefinitions() {
    Definitions definitions;
    // The map is sorted, so definitions come out in order of id. An item that fails to parse is
    // logged and left out, so no entry in the result is null.
    for (const auto& [id, item] : *items) {
        if (auto definition = LoadItemDefinition(id)) definitions.push_back(std::move(definition));
    }
    return definitions;
}

ItemDataManager::Definitions ItemDataManager::LoadItemDefinitions(ItemType itemType) {
    Definitions definitions = LoadAllItemDefinitions();
    // Erases pointers from this call's own vector; the cached definitions stay as they are.
    std::erase_if(definitions, [&](const auto& definition) { return definition->itemType != itemType; });
    return definitions;
}

// The answer depends on the inventory at the time of the call, so a kept list goes stale once the
// player gains or loses an item.
ItemDataManager::Definitions ItemDataManager::LoadPurchasableItems() {
    Definitions definitions = LoadAllItemDefinitions();
    std::erase_if(definitions, [](const auto& definition) { return !definition->isPurchasable(); });
    return definitions;
}

std::vector<std::shared_ptr<EquipmentDefinition>> ItemDataManager::LoadEquipmentDefinitions(EquipmentType equipmentType,
                                                                                            CharacterId characterId) {
    std::vector<std::shared_ptr<EquipmentDefinition>> fitting;
    for (const auto& definition : LoadAllItemDefinitions()) {
        // The object's concrete type decides what counts as equipment here, not its itemType; the
        // cast gives null for other items.
        const auto equipment = std::dynamic_pointer_cast<EquipmentDefinition>(definition);
        if (equipment && equipment->equipmentType == equipmentType && equipment->IsCompatible(characterId)) {
            fitting.push_back(equipment);
        }
    }
    return fitting;
}

std::shared_ptr<ItemDescription> ItemDataManager::LoadItemDescription(std::string_view id) {
    const std::string path =
        fmt::format("{}/{}/Description_{}", Paths::ITEM_DESCRIPTIONS, LocalizationManager::currentLanguage(), id);
    // The reference is to the slot in the cache, which operator[] creates as null if it is new, so
    // the assignment below stores the result for later calls. After a failed load the slot stays
    // null, and each later call tries and logs again.
    auto& description = (*descriptions)[path];
    if (!description) description = DataSerializer::DeserializeXmlInResources<ItemDescription>(path);
    if (!description) Log::Error("Failed to load item description with id {}", id);
    return description;
}

std::shared_ptr<DefaultInventoryInfo> ItemDataManager::LoadDefaultInventoryInfo() {
    return DataSerializer::DeserializeXmlInResources<DefaultInventoryInfo>("Items/Data/DefaultInventoryInfo");
}

Asset<Sprite> ItemDataManager::LoadItemIcon(const ItemDefinition& definition) {
    const std::string path = PathIn(Paths::ITEM_ICONS, definition.id);
    return Checked(Resources::Load<Sprite>(path), "item icon", path);
}

Asset<Sprite> ItemDataManager::LoadCostumePreviewImage(std::string_view id) {
    const std::string path = PathIn(Paths::COSTUME_IMAGES, id);
    return Checked(Resources::Load<Sprite>(path), "costume preview image", path);
}

Ref<InGameItemObject> ItemDataManager::LoadItemObject(std::string_view id) {
    const std::string path = PathIn(Paths::ITEM_OBJECTS, id);
    return Checked(LoadTemplate<InGameItemObject>(path), "item object", path);
}

std::string ItemDataManager::GetItemAssetSubDirectory(const ItemDefinition& definition) {
    const auto* equipment = dynamic_cast<const EquipmentDefinition*>(&definition);
    return equipment ? "Equipment/" + EnumName(equipment->equipmentType) : EnumName(definition.itemType);
}

// A weapon with id Sword gives Equipment/Weapon/Sword; a consumable with id Potion gives
// Consumable/Potion.
std::string ItemDataManager::GetItemAssetPath(const ItemDefinition& definition) {
    return PathIn(GetItemAssetSubDirectory(definition), definition.id);
}

}  // namespace kova
