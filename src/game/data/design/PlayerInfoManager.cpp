/*
 * Answers lookups of playable characters from one shared list read from XML, and loads their
 * icons, weapons, templates and models by paths built from an enum name or a given string.
 */
#include "game/data/design/PlayerInfoManager.h"

#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"
#include "game/data/design/DesignTable.h"
#include "game/framework/ProjectConstants.h"

namespace kova {

namespace {

namespace Paths = ProjectConstants::Paths;

AppState<std::vector<PlayerInfo>> players{[] { return LoadDesignTable<PlayerInfo>("Data/PlayerData", "player data"); }};

}  // namespace

KOVA_TYPE(PlayerInfo) { KOVA_FIELDS(id, name, weaponId, defaultCostumeId, hpUpgradeInfo, weaponUpgradeInfo); }

const std::vector<PlayerInfo>& PlayerInfoManager::GetAllPlayerInfo() { return *players; }

const PlayerInfo* PlayerInfoManager::GetPlayerInfo(CharacterId characterId) { return FindById(*players, characterId); }

Asset<Sprite> PlayerInfoManager::LoadPlayerIcon(CharacterId characterId) {
    // The asset's name is the enum name behind a prefix, so an id named Foo needs an icon called
    // IconFoo.
    return Resources::Load<Sprite>(PathIn(Paths::PLAYER_ICONS, "Icon" + EnumName(characterId)));
}

Asset<Sprite> PlayerInfoManager::LoadPlayerWeaponIcon(std::string_view weaponId) {
    // An unarmed character has an empty weapon id. Returning null first avoids a lookup with a
    // path that ends in a bare slash.
    return weaponId.empty() ? nullptr : Resources::Load<Sprite>(PathIn(Paths::WEAPON_ICONS, weaponId));
}

Ref<SceneObject> PlayerInfoManager::LoadPlayerWeaponTemplate(std::string_view weaponId) {
    return weaponId.empty() ? nullptr : LoadTemplate(PathIn(Paths::WEAPON_TEMPLATES, weaponId));
}

Ref<SceneObject> PlayerInfoManager::LoadPlayerTemplate(CharacterId characterId) {
    return LoadTemplate(PathIn(Paths::PLAYER_TEMPLATES, "Player" + EnumName(characterId)));
}

// Uses the name as given, with no prefix and no check for an empty one.
Ref<SceneObject> PlayerInfoManager::LoadPlayerModelTemplate(std::string_view modelName) {
    return LoadTemplate(PathIn(Paths::PLAYER_MODELS, modelName));
}

}  // namespace kova
