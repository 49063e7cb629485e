/*
 * Builds upgrade items from XML resources: first the item, then its texts and icon names for the
 * current language, both found by the same id. The typed loaders cast that result and write in the
 * id they were asked for. LoadPlayerUpgradeItems gathers a character's items through them and
 * keeps the list for later calls.
 */
#include "game/data/design/UpgradeItemInfoManager.h"

#include "engine/render/Texture.h"
#include "game/data/design/DesignTable.h"
#include "game/data/design/GadgetInfoManager.h"
#include "game/data/design/PlayerInfoManager.h"
#include "game/framework/ProjectConstants.h"
#include "game/framework/localization/LocalizationManager.h"

namespace kova {

namespace {

namespace Paths = ProjectConstants::Paths;

// Adding a character to a std::map moves no other entry, so list references handed out earlier
// stay valid.
AppState<std::map<CharacterId, std::vector<std::shared_ptr<UpgradeItem>>>> itemsByCharacter;

}  // namespace

std::shared_ptr<UpgradeItem> UpgradeItemInfoManager::LoadUpgradeItem(std::string_view id) {
    const auto item = DataSerializer::DeserializeXmlInResources<UpgradeItem>(
        fmt::format("{}/UpgradeItem_{}", Paths::UPGRADE_DATA, id));
    if (!item) return nullptr;

    // An item without texts is still returned, with its itemInfo as it was loaded.
    if (const auto info = LoadUpgradeItemInfo(id)) item->itemInfo = *info;
    return item;
}

std::shared_ptr<UpgradeItemInfo> UpgradeItemInfoManager::LoadUpgradeItemInfo(std::string_view id) {
    return DataSerializer::DeserializeXmlInResources<UpgradeItemInfo>(
        fmt::format("{}/{}/UpgradeItemInfo_{}", Paths::UPGRADE_INFO, LocalizationManager::currentLanguage(), id));
}

std::shared_ptr<UpgradeItem_HP> UpgradeItemInfoManager::LoadUpgradeItem_HP() {
    // The cast gives null for an item of another class, just as for a missing one.
    return std::dynamic_pointer_cast<UpgradeItem_HP>(LoadUpgradeItem(UpgradeItem_HP::Id));
}

std::shared_ptr<UpgradeItem_Weapon> UpgradeItemInfoManager::LoadUpgradeItem_Weapon(std::string_view weaponId) {
    const auto item = std::dynamic_pointer_cast<UpgradeItem_Weapon>(LoadUpgradeItem(weaponId));
    // The id asked for replaces whatever the XML holds, so id() matches the request.
    if (item) item->weaponId = weaponId;
    return item;
}

std::shared_ptr<UpgradeItem_Gadget> UpgradeItemInfoManager::LoadUpgradeItem_Gadget(GadgetId gadgetId) {
    const auto item = std::dynamic_pointer_cast<UpgradeItem_Gadget>(LoadUpgradeItem(EnumName(gadgetId)));
    if (item) item->gadgetId = gadgetId;
    return item;
}

Asset<Sprite> UpgradeItemInfoManager::LoadIcon(const UpgradeItem& item) {
    // A weapon or gadget that has no picture of its own for the store shows the one from its button.
    for (const std::string_view folder : {Paths::UPGRADE_ICONS, Paths::WEAPON_ICONS, Paths::GADGET_ICONS}) {
        // The first folder with a picture wins, and the icon's name depends on the item's current
        // level.
        if (const auto icon = Resources::Load<Sprite>(PathIn(folder, item.currentIcon()))) return icon;
    }
    return nullptr;
}

const std::vector<std::shared_ptr<UpgradeItem>>& UpgradeItemInfoManager::LoadPlayerUpgradeItems(
    CharacterId characterId) {
    // Adds an empty list only for a new character. Since the entry itself marks the character as
    // loaded, even a list that ends up empty is not loaded again.
    const auto [entry, isNew] = itemsByCharacter->try_emplace(characterId);
    auto& items = entry->second;
    if (!isNew) return items;

    // The loaders may return null here and below; such items are dropped once the list is
    // complete.
    items.push_back(LoadUpgradeItem_HP());
    if (const PlayerInfo* player = PlayerInfoManager::GetPlayerInfo(characterId); player && !player->weaponId.empty()) {
        items.push_back(LoadUpgradeItem_Weapon(player->weaponId));
    }
    for (const GadgetInfo& gadget : GadgetInfoManager::GetPlayerGadgetInfo(characterId)) {
        items.push_back(LoadUpgradeItem_Gadget(gadget.id));
    }

    // Has to come before the next loop, which dereferences each item.
    std::erase(items, nullptr);
    // Health and weapon find both curve and saved level by this id, so they need it before anyone
    // asks for a level or a price.
    for (const auto& item : items) item->playerId = characterId;
    return items;
}

}  // namespace kova
