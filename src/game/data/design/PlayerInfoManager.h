/*
 * Declares the record of a playable character and the functions that find records and load a
 * character's assets. A record names its weapon by id string, which callers hand on to the weapon
 * loaders.
 */
#pragma once

#include "game/data/Ids.h"
#include "game/data/design/UpgradeInfo.h"

namespace kova {

class SceneObject;
class Sprite;

struct PlayerInfo {
    static void Describe(TypeBuilder<PlayerInfo>& type);

    CharacterId id = CharacterId::Undefined;
    std::string name;
    std::string weaponId;  ///< Empty for someone unarmed.
    std::string defaultCostumeId;
    UpgradeInfo hpUpgradeInfo;
    UpgradeInfo weaponUpgradeInfo;
};

/// The table of playable characters. Whatever is missing is none.
class PlayerInfoManager {
public:
    static const std::vector<PlayerInfo>& GetAllPlayerInfo();
    // Points into the shared table, so the caller does not own it.
    static const PlayerInfo* GetPlayerInfo(CharacterId characterId);

    static Asset<Sprite> LoadPlayerIcon(CharacterId characterId);
    // Null for an empty id, as is the template below.
    static Asset<Sprite> LoadPlayerWeaponIcon(std::string_view weaponId);
    static Ref<SceneObject> LoadPlayerWeaponTemplate(std::string_view weaponId);
    static Ref<SceneObject> LoadPlayerTemplate(CharacterId characterId);
    static Ref<SceneObject> LoadPlayerModelTemplate(std::string_view modelName);
};

}  // namespace kova
