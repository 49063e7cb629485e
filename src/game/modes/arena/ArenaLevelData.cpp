/*
 * Settles which arena and fighter the scene uses, and loads that arena's rounds. Initialize merges
 * the entrance choice with the designer's fields, and LoadLevelData parses and checks the asset
 * before storing it in app-wide state. ArenaLevelManager picks the result up from there, so this
 * must have run before it initializes.
 */
#include "game/modes/arena/ArenaLevelData.h"

#include "game/framework/DataSerializer.h"

namespace kova {

namespace {

/// Why the rounds cannot be played, or nothing.
std::string FindFault(const ArenaLevelData& data) {
    // ArenaLevelManager clamps its index to the last round, which needs at least one to exist.
    if (data.roundInfoList.empty()) return "it has no rounds";
    for (std::size_t index = 0; index < data.roundInfoList.size(); ++index) {
        const ArenaRoundInfo& round = data.roundInfoList[index];
        // Messages count rounds from 1, so index 0 is reported as round 1.
        if (round.enemyWaveSets.empty()) return fmt::format("round {} has no wave sets", index + 1);
        if (std::ranges::any_of(round.enemyWaveSets, [](const EnemyWaveSet& set) { return set.waveInfoList.empty(); }))
            return fmt::format("a wave set of round {} has no waves", index + 1);
    }
    return "";
}

}  // namespace

KOVA_ENUM(ArenaPlatformType, Normal, Trap);

KOVA_TYPE(ArenaPlatformInfo) { KOVA_FIELDS(platformType); }
KOVA_TYPE(ArenaRoundInfo) { KOVA_FIELDS(platformInfo, enemyWaveSets, tag); }
KOVA_TYPE(ArenaLevelData) { KOVA_FIELDS(roundInfoList); }

KOVA_TYPE(ArenaLevelDataManager, Component) { KOVA_FIELDS(characterId, arenaId, levelDataAsset); }

void ArenaLevelDataManager::SetEntranceInfo(ArenaId arenaId, CharacterId characterId) {
    *entranceInfo_ = ArenaEntranceInfo{arenaId, characterId};
}

Asset<TextAsset> ArenaLevelDataManager::LoadLevelDataAsset(ArenaId arenaId) {
    return Resources::Load<TextAsset>(
        Format("{0}/{1}{2}", ArenaLevelDataDirectoryInResources, ArenaLevelDataPrefix, EnumName(arenaId)));
}

// The stored data is cleared before any check, so a failed load can't leave the previous arena's
// rounds in place.
std::shared_ptr<ArenaLevelData> ArenaLevelDataManager::LoadLevelData(const Asset<TextAsset>& levelDataAsset) {
    *levelData_ = nullptr;
    if (!levelDataAsset) {
        Log::Error("The arena has no level data.");
        return nullptr;
    }
    const auto data = DataSerializer::DeserializeXml<ArenaLevelData>(levelDataAsset->text);
    if (!data) return nullptr;
    if (const std::string fault = FindFault(*data); !fault.empty()) {
        Log::Error("The arena's level data cannot be played: {}.", fault);
        return nullptr;
    }
    return *levelData_ = data;
}

void ArenaLevelDataManager::OnCreate() { Initialize(); }

void ArenaLevelDataManager::Initialize() {
    if (const auto& choice = *entranceInfo_) {
        characterId = choice->characterId;
        arenaId = choice->arenaId;
        // Replaces an asset set by the designer too, since that one may belong to another arena.
        levelDataAsset = LoadLevelDataAsset(arenaId);
    }
    // Serves a scene started without an entrance choice and with no asset assigned.
    if (!levelDataAsset) levelDataAsset = LoadLevelDataAsset(arenaId);
    LoadLevelData(levelDataAsset);
}

}  // namespace kova
