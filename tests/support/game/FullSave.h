/*
 * Fills a save through its own setters and a few plain fields. Whole enums and the item
 * definitions are looped over, so a value added to one of them gets in without a change here.
 */
#pragma once

#include "engine/core/Time.h"
#include "game/data/design/ItemDataManager.h"
#include "game/data/save/GameData.h"

namespace kova {

/// Gives a save what a player who has done everything would have: every level, and records of every kind.
inline void PlayEverything(GameData& save) {
    // The second number goes round 2, 3, 1: level 1 is recorded with 2 and 137, level 2 with 3 and
    // 274, level 3 with 1 and 411.
    for (int level = 1; level <= 100; ++level) save.SetLevelRecord(level, level % 3 + 1, level * 137);
    // Four groups of ten: i = 27 becomes 3 and 8, with true and 1350. The flag is false where 7
    // divides i.
    for (int i = 0; i < 40; ++i) save.SetRankedMissionRecord("", i / 10 + 1, i % 10 + 1, i % 7 != 0, i * 50);
    for (int level = 1; level <= 12; ++level) save.SetExclusiveEventRecord(fmt::format("Event_{}", level), level, true);
    for (int i = 0; i < 60; ++i) save.levelObjectRecord().RecordCollectedTreasureChest(fmt::format("Chest_{}", i));
    for (const char* id : {"Droids", "Drones", "Sprint"}) {
        save.AddMissionRecord(std::make_shared<MissionRecord>(MissionRecord{id, 2.5f}));
    }

    for (const CharacterId id : EnumValues<CharacterId>()) save.AddDebutCharacter(id);
    for (const EnemyId id : EnumValues<EnemyId>()) save.AddDebutEnemy(id);
    for (const GadgetId id : EnumValues<GadgetId>()) save.UnlockGadget(id);
    for (const auto& item : ItemDataManager::LoadAllItemDefinitions()) save.playerInventory().AddItem(item->id, 3);
    save.claimedAchievements = EnumValues<AchievementId>();
    save.GetPlayerStatsData(CharacterId::Tavro)->equippedGadgets.at(1) = GadgetId::SCANRA;

    save.SetHighestRankAchieved(4);
    save.playerLevelStats().IncreaseExp(5000);
    save.SetArenaRecord(ArenaId::HexZone, 14, 612.5f, 48'000);
    save.AddCurrency(123'456);
    save.gameStatistics().usageTime_SCANRA = 81.25f;
    save.ConsumeMissionToken();
    save.SetNoAds(true);
    save.SetTotalPlayTime(54'321.5f);
    save.collectedDailyRewardCount = 3;
    // Counted from today, so this value differs from one day to the next.
    save.nextDailyRewardDay = Time::localDate().date().AddDays(1);
}

}  // namespace kova
