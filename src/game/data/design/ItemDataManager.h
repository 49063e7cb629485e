#pragma once

#include <algorithm>

#include "game/data/design/ItemDefinition.h"
#include "game/data/save/PlayerInventory.h"

namespace kova {

class InGameItemObject;
class Sprite;

/// What a new player owns and wears, default costumes aside.
struct DefaultInventoryInfo {
    static void Describe(TypeBuilder<DefaultInventoryInfo>& type);

    std::vector<InventoryEntry> defaultInventoryEntries;
    PlayerEquipments defaultPlayerEquipments;
};

/// The table of items. What is missing is logged as an error, and is none.
class ItemDataManager {
public:
    using Definitions = std::vector<std::shared_ptr<ItemDefinition>>;

    static std::shared_ptr<ItemDefinition> LoadItemDefinition(std::string_view id);
    static Definitions LoadAllItemDefinitions();
    static Definitions LoadItemDefinitions(ItemType itemType);
    static Definitions LoadPurchasableItems();
    static std::vector<std::shared_ptr<EquipmentDefinition>> LoadEquipmentDefinitions(EquipmentType equipmentType,
                                                                                      CharacterId characterId);

    static std::shared_ptr<ItemDescription> LoadItemDescription(std::string_view id);  ///< In the current language.
    static std::shared_ptr<DefaultInventoryInfo> LoadDefaultInventoryInfo();           ///< A fresh copy each time.

    static Asset<Sprite> LoadItemIcon(const ItemDefinition& definition);
    static Asset<Sprite> LoadCostumePreviewImage(std::string_view id);
    static Ref<InGameItemObject> LoadItemObject(std::string_view id);  ///< On the template itself.

    static std::string GetItemAssetSubDirectory(const ItemDefinition& definition);
    static std::string GetItemAssetPath(const ItemDefinition& definition);

    template <class Definition>
    static auto SortItemDefinitionsForStoreDisplay(std::vector<std::shared_ptr<Definition>> definitions) {
        std::ranges::stable_sort(definitions, {}, [](const std::shared_ptr<Definition>& definition) {
            return std::pair(definition->storeSortOrder, definition->purchasePrice);
        });
        return definitions;
    }
};

}  // namespace kova
