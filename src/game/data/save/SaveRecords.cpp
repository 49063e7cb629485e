/*
 * Registers the fields of the save records and holds the few rules that go beyond plain data.
 * Chest ids are listed once, however often they are recorded. In `PlayerLevelStats` the level and
 * the experience are separate values: `SetLevel` and `IncreaseExp` keep them in step through the
 * curve in `GetExpToLevel`, while `StoreLevel` and `SetExp` each change just one.
 */
#include "game/data/save/SaveRecords.h"

#include "engine/core/Math.h"
#include "engine/io/StoredForm.h"
#include "game/data/design/RankedMissionInfoManager.h"
#include "game/data/save/RecordLists.h"

namespace kova {

// These names are the save file's format. Renaming one loses what players have stored under it.

KOVA_TYPE(GameStatistics) {
    KOVA_FIELDS(collectedCurrencyTotal, upgradeCount, playerRevivalCount, destroyedEnemyCount, usageCount_YoyoBlast,
                usageCount_AeroBoots, usageTime_SCANRA, destroyedEnemyCount_YoyoBounce, blockCount_YoyoShield,
                stunnedEnemyCount_PawStrike, usageCount_PawSprint, usageTime_Camofur, destroyedEnemyCount_DunmoPunch,
                destroyedWallCount_ArmorCharge, blockCount_PlasmaShield, destroyedEnemyCount_Slingshot,
                usageCount_AeroBootsII, usageCount_FireBomb, usageCount_LightningBall, destroyedEnemyCount_CombatSuit,
                usageCount_DashSuit, stunnedEnemyCount_LollipopStick, usageCount_CamouflageSuit);
}

KOVA_TYPE(LevelObjectRecord) {
    type.Field("_collectedTreasureChestIds", &LevelObjectRecord::collectedTreasureChestIds);
}

KOVA_TYPE(PlayerLevelStats) {
    // The level is set through `StoreLevel`, which turns 0 into 1 and 12000 into 9999. `SetLevel`
    // would not do here, as it overwrites the experience, which has a stored value of its own.
    type.Property<&PlayerLevelStats::StoreLevel>("_level", &PlayerLevelStats::level_);
    type.Field("_exp", &PlayerLevelStats::exp_);
}

KOVA_TYPE(PlayerStatsData) {
    KOVA_FIELDS(playerId, hpMax, weaponLevel, equippedGadgets);
    StoredForm::Edit<PlayerStatsData>("equippedGadgets").isArray = true;
}

KOVA_TYPE(GadgetStatsData) { KOVA_FIELDS(gadgetId, level); }
KOVA_TYPE(MissionRecord) { KOVA_FIELDS(id, progress, isCompleted); }
KOVA_TYPE(ArenaRecord) { KOVA_FIELDS(arenaId, characterId, clearedRound, timeUsed, playerLevel, score); }
KOVA_TYPE(ExclusiveEventLevelRecord) { KOVA_FIELDS(id, isCompleted, levelCompleted); }
KOVA_TYPE(RankedMissionRankingRecord) { KOVA_FIELDS(currentRanking, highestRankAchieved); }
KOVA_TYPE(RankedMissionRecord) { KOVA_FIELDS(id, isCompleted, rank, level, score, timeUsed); }
KOVA_TYPE(LevelRecord) { KOVA_FIELDS(level, stars, score); }

bool LevelObjectRecord::IsTreasureChestCollected(std::string_view id) const {
    return IsListed(collectedTreasureChestIds, id);
}

void LevelObjectRecord::RecordCollectedTreasureChest(std::string_view id) {
    AddOnce(collectedTreasureChestIds, std::string(id));
}

void PlayerLevelStats::StoreLevel(int level) { level_ = std::clamp(level, BaseLevel, LevelMax); }

void PlayerLevelStats::SetLevel(int level) {
    StoreLevel(level);
    exp_ = GetExpToLevel(level_);
}

// Total experience at which a level begins, 10 times its square: 10, 40 and 90 for levels 1 to 3.
// Level 10000, needed for the progress at `LevelMax`, gives 1,000,000,000, which still fits an
// `int`.
int PlayerLevelStats::GetExpToLevel(int targetLevel) {
    return RoundToInt(BaseExp * std::pow(float(targetLevel), LevelCurveExponent));
}

// At level 2 with 65 experience this is (65 - 40) / (90 - 40), or 0.5. The result is not clamped.
float PlayerLevelStats::GetExpProgressToNextLevel() const {
    const int start = GetExpToLevel(level_);
    return float(exp_ - start) / float(GetExpToLevel(level_ + 1) - start);
}

// One gain can pass several levels: from level 1 with 10, gaining 85 makes 95, which passes 40 and
// 90 and ends at level 3. At `LevelMax` only the experience grows. A negative gain never lowers
// the level.
bool PlayerLevelStats::IncreaseExp(int expGained) {
    const int before = level_;
    exp_ = ClampToRange(std::int64_t(exp_) + expGained);
    while (level_ < LevelMax && exp_ >= GetExpToLevel(level_ + 1)) ++level_;
    return level_ > before;
}

void RankedMissionRankingRecord::SetHighestRankAchieved(int rank) {
    if (rank <= highestRankAchieved) return;

    highestRankAchieved = rank;
    // Reached only when the record rises, so an equal or lower rank is not passed on.
    RankedMissionInfoManager::SetHighestRankAchieved(rank);
}

}  // namespace kova
