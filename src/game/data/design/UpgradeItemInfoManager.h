#pragma once

#include "game/data/design/UpgradeItem.h"

namespace kova {

class Sprite;

/// Loads upgrade items. Each call makes a new one, whose `playerId` is the caller's to set; a missing one is null.
class UpgradeItemInfoManager {
public:
    static std::shared_ptr<UpgradeItem> LoadUpgradeItem(std::string_view id);
    static std::shared_ptr<UpgradeItemInfo> LoadUpgradeItemInfo(std::string_view id);  ///< In the current language.
    static std::shared_ptr<UpgradeItem_HP> LoadUpgradeItem_HP();
    static std::shared_ptr<UpgradeItem_Weapon> LoadUpgradeItem_Weapon(std::string_view weaponId);
    static std::shared_ptr<UpgradeItem_Gadget> LoadUpgradeItem_Gadget(GadgetId gadgetId);
    static Asset<Sprite> LoadIcon(const UpgradeItem& item);

    /// Health, weapon and gadgets. The list is kept, so its texts stay in the language of the first call.
    static const std::vector<std::shared_ptr<UpgradeItem>>& LoadPlayerUpgradeItems(CharacterId characterId);
};

}  // namespace kova
