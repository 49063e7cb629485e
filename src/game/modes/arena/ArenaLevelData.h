#pragma once

#include "engine/io/Resources.h"
#include "game/enemies/spawning/ArenaWaveRecords.h"
#include "game/framework/ProjectConstants.h"
#include "game/framework/Singleton.h"

namespace kova {

enum class ArenaPlatformType { Normal, Trap };

struct ArenaPlatformInfo {
    static void Describe(TypeBuilder<ArenaPlatformInfo>& type);

    ArenaPlatformType platformType = ArenaPlatformType::Normal;
};

/// One round: the floor it is fought on, and the wave sets of which one is drawn each time it is played.
struct ArenaRoundInfo {
    static void Describe(TypeBuilder<ArenaRoundInfo>& type);

    ArenaPlatformInfo platformInfo;
    std::vector<EnemyWaveSet> enemyWaveSets;
    std::string tag;  ///< For the designers only.
};

/// The rounds of one arena, in play order.
struct ArenaLevelData {
    static void Describe(TypeBuilder<ArenaLevelData>& type);

    std::vector<ArenaRoundInfo> roundInfoList;
};

/// The choice that the entrance dialog hands to the arena scene.
struct ArenaEntranceInfo {
    ArenaId arenaId = ArenaId::HexZone;
    CharacterId characterId = CharacterId::Undefined;
};

/// Which arena and fighter the running arena scene is about, and its rounds. The designer's fields let the scene be
/// started on its own; a choice made at the entrance overrides them, and stays for the rest of the app's run.
class ArenaLevelDataManager : public Singleton<ArenaLevelDataManager> {
public:
    static void Describe(TypeBuilder<ArenaLevelDataManager>& type);

    static constexpr const char* ArenaLevelDataDirectoryInResources = ProjectConstants::Paths::ARENA_LEVEL_DATA;
    static constexpr char ArenaLevelDataPrefix[] = "ArenaLevelData_";

    CharacterId characterId = CharacterId::Tavro;
    ArenaId arenaId = ArenaId::HexZone;
    Asset<TextAsset> levelDataAsset;

    static const std::optional<ArenaEntranceInfo>& entranceInfo() { return *entranceInfo_; }
    static void SetEntranceInfo(ArenaId arenaId, CharacterId characterId);
    /// None until an arena scene has read valid data.
    static const std::shared_ptr<ArenaLevelData>& levelData() { return *levelData_; }

    static Asset<TextAsset> LoadLevelDataAsset(ArenaId arenaId);
    /// Data without rounds, a round without wave sets or a set without waves is refused with an error, and gives none.
    static std::shared_ptr<ArenaLevelData> LoadLevelData(const Asset<TextAsset>& levelDataAsset);

    void Initialize();

    void OnCreate() override;

private:
    static inline AppState<std::optional<ArenaEntranceInfo>> entranceInfo_;
    static inline AppState<std::shared_ptr<ArenaLevelData>> levelData_;
};

}  // namespace kova
