/*
 * Reads the arena list from resources into one table and answers questions about it. LoadArenas
 * fills the table, and the list and id lookups both read from it. Whether a player can pay, and
 * which fighters are available, is worked out from the current save at each call, so the answers
 * follow the player's progress.
 */
#include "game/modes/arena/ArenaInfoManager.h"

#include "engine/render/Texture.h"
#include "game/data/save/GameDataManager.h"
#include "game/framework/DataSerializer.h"

namespace kova {

namespace {

// Both members share the same records: the list keeps the order of the file, the map finds one by
// id.
struct ArenaTable {
    std::vector<std::shared_ptr<ArenaInfo>> list;
    std::map<ArenaId, std::shared_ptr<ArenaInfo>> lookup;
};

ArenaTable LoadArenas() {
    ArenaTable table;
    const auto list =
        DataSerializer::DeserializeXmlInResources<std::vector<ArenaInfo>>(ArenaInfoManager::ArenaInfoListInResources);
    if (!list) {
        Log::Error("Failed to load Arena info list in Resources/{}", ArenaInfoManager::ArenaInfoListInResources);
        // A failed load yields an empty table, so GetArenaInfo then returns null for any id.
        return table;
    }
    for (const ArenaInfo& record : *list) {
        const auto info = std::make_shared<ArenaInfo>(record);
        // The map's refusal of a second key also keeps the duplicate out of the list: A, B, A
        // gives A, B.
        if (!table.lookup.emplace(info->arenaId, info).second) {
            Log::Error("The arena list names {} twice; the first one stands.", EnumName(info->arenaId));
            continue;
        }
        table.list.push_back(info);
    }
    return table;
}

AppState<ArenaTable> arenas{LoadArenas};

Asset<Sprite> LoadImage(std::string_view directory, std::string_view prefix, std::string_view name) {
    // For a portrait this gives the directory, a slash, "Portrait_" and the enum name, so image
    // files must be named after the enum values.
    return Resources::Load<Sprite>(Format("{0}/{1}{2}", directory, prefix, name));
}

}  // namespace

KOVA_TYPE(ArenaInfo) { KOVA_FIELDS(arenaId, name, entranceFee, selectableCharacterIds); }

// Having exactly the fee is enough. The fee is compared here, not taken.
bool ArenaInfo::CanEnter() const { return GameDataManager::gameData()->currency() >= entranceFee; }

std::vector<CharacterId> ArenaInfo::GetSelectableAndAvailableCharacterIds() const {
    const auto& save = *GameDataManager::gameData();
    std::vector<CharacterId> available;
    std::ranges::copy_if(selectableCharacterIds, std::back_inserter(available),
                         [&](CharacterId id) { return save.IsCharacterDebuted(id); });
    return available;
}

const std::vector<std::shared_ptr<ArenaInfo>>& ArenaInfoManager::arenaInfoList() { return arenas->list; }

std::shared_ptr<ArenaInfo> ArenaInfoManager::GetArenaInfo(ArenaId arenaId) {
    const auto found = arenas->lookup.find(arenaId);
    return found == arenas->lookup.end() ? nullptr : found->second;
}

Asset<Sprite> ArenaInfoManager::LoadPlayerPortrait(CharacterId characterId) {
    return LoadImage(PlayerPortraitDirectoryInResources, PlayerPortraitPrefix, EnumName(characterId));
}

Asset<Sprite> ArenaInfoManager::LoadArenaPreviewImage(ArenaId arenaId) {
    return LoadImage(ArenaPreviewImageDirectoryInResources, ArenaPreviewImagePrefix, EnumName(arenaId));
}

Asset<Sprite> ArenaInfoManager::LoadCharacterSelectionImage(CharacterId characterId) {
    return LoadImage(CharacterSelectionImageDirectoryInResources, CharacterSelectionImagePrefix, EnumName(characterId));
}

}  // namespace kova
