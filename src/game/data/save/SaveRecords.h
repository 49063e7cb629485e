#pragma once

#include "engine/core/Reflection.h"
#include "game/data/Ids.h"

namespace kova {

/// Lifetime counters, which the achievements read.
struct GameStatistics {
    static void Describe(TypeBuilder<GameStatistics>& type);

    int collectedCurrencyTotal = 0;
    int upgradeCount = 0;
    int playerRevivalCount = 0;
    int destroyedEnemyCount = 0;
    int usageCount_YoyoBlast = 0;
    int usageCount_AeroBoots = 0;
    float usageTime_SCANRA = 0;  ///< Unscaled seconds.
    int destroyedEnemyCount_YoyoBounce = 0;
    int blockCount_YoyoShield = 0;
    int stunnedEnemyCount_PawStrike = 0;
    int usageCount_PawSprint = 0;
    float usageTime_Camofur = 0;  ///< Unscaled seconds.
    int destroyedEnemyCount_DunmoPunch = 0;
    int destroyedWallCount_ArmorCharge = 0;
    int blockCount_PlasmaShield = 0;
    int destroyedEnemyCount_Slingshot = 0;
    int usageCount_AeroBootsII = 0;
    int usageCount_FireBomb = 0;
    int usageCount_LightningBall = 0;
    int destroyedEnemyCount_CombatSuit = 0;
    int usageCount_DashSuit = 0;
    int stunnedEnemyCount_LollipopStick = 0;
    int usageCount_CamouflageSuit = 0;
};

/// The things in levels that can be taken only once.
struct LevelObjectRecord {
    static void Describe(TypeBuilder<LevelObjectRecord>& type);

    bool IsTreasureChestCollected(std::string_view id) const;
    void RecordCollectedTreasureChest(std::string_view id);

    std::vector<std::string> collectedTreasureChestIds;
};

/// The player's own level, which the arena raises.
class PlayerLevelStats {
public:
    static void Describe(TypeBuilder<PlayerLevelStats>& type);

    static constexpr int BaseLevel = 1;
    static constexpr int LevelMax = 9999;
    static constexpr int BaseExp = 10;
    static constexpr float LevelCurveExponent = 2;

    int level() const { return level_; }
    void StoreLevel(int level);  ///< Leaves the experience alone.
    void SetLevel(int level);    ///< Also sets the experience to where that level begins.
    int exp() const { return exp_; }
    void SetExp(int exp) { exp_ = exp; }

    static int GetExpToLevel(int targetLevel);
    float GetExpProgressToNextLevel() const;
    bool IncreaseExp(int expGained);  ///< Says whether the level rose.

private:
    int level_ = BaseLevel;
    int exp_ = BaseExp;
};

struct PlayerStatsData {
    static void Describe(TypeBuilder<PlayerStatsData>& type);

    CharacterId playerId = CharacterId::Undefined;
    int hpMax = 0;  ///< The level of the health upgrade; a character has a hit point for each.
    int weaponLevel = 1;
    std::vector<GadgetId> equippedGadgets;  ///< One for each slot; `Undefined` where it is empty.
};

/// An unlocked gadget.
struct GadgetStatsData {
    static void Describe(TypeBuilder<GadgetStatsData>& type);

    GadgetId gadgetId = GadgetId::Undefined;
    int level = 1;
};

/// An active daily mission.
struct MissionRecord {
    static void Describe(TypeBuilder<MissionRecord>& type);

    std::string id;
    float progress = 0;
    bool isCompleted = false;
};

struct ArenaRecord {
    static void Describe(TypeBuilder<ArenaRecord>& type);

    ArenaId arenaId = ArenaId::HexZone;
    CharacterId characterId = CharacterId::Undefined;
    int clearedRound = 0;  ///< The best.
    float timeUsed = 0;    ///< Seconds, of the last run.
    int playerLevel = 0;   ///< At the last run.
    int score = 0;         ///< The best.
};

struct ExclusiveEventLevelRecord {
    static void Describe(TypeBuilder<ExclusiveEventLevelRecord>& type);

    std::string id;
    bool isCompleted = false;
    int levelCompleted = 0;
};

struct RankedMissionRankingRecord {
    static void Describe(TypeBuilder<RankedMissionRankingRecord>& type);

    void SetHighestRankAchieved(int rank);  ///< Never lowers it.

    int currentRanking = 0;
    int highestRankAchieved = 1;
};

/// A ranked mission that was played to its result, won or not.
struct RankedMissionRecord {
    static void Describe(TypeBuilder<RankedMissionRecord>& type);

    RankedMissionRecord Clone() const { return *this; }

    std::string id;
    bool isCompleted = false;
    int rank = 0;
    int level = 0;  ///< Within its rank.
    int score = 0;  ///< The best.
    float timeUsed = 0;
};

/// A completed story level, with its best stars and its best score, which may come from different runs.
struct LevelRecord {
    static void Describe(TypeBuilder<LevelRecord>& type);

    LevelRecord Clone() const { return *this; }

    int level = 0;
    int stars = 0;
    int score = 0;
};

}  // namespace kova
