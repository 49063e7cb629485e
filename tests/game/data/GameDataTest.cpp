/*
 * Checks how a player's record does its sums and keeps its bests: currency, level and mission
 * records, tokens, inventory, experience and gadget upgrades. Each test begins with the new player
 * that the fixture places and works on the live record through `save()`. Steps within a test build
 * on one another, so their order matters. Broadcast messages gather in `heard` once `ListenFor`
 * has named them.
 */
#include "game/data/SaveFixture.h"
#include "game/data/design/ItemDataManager.h"
#include "game/data/design/RewardManager.h"
#include "game/data/design/UpgradeItemInfoManager.h"

namespace kova {
namespace {

using ::testing::ElementsAre;
using GameDataTest = SaveFixture;

TEST_F(GameDataTest, SumsStopAtTheirLimitsWithoutWrapping) {
    save().AddCurrency(GameData::MaxCurrency - 200);
    save().AddCurrency(500);
    EXPECT_EQ(save().currency(), GameData::MaxCurrency);
    // The balance is full after 200 of the 500, but the statistic takes all 500 and so ends 300
    // above the cap.
    EXPECT_EQ(save().gameStatistics().collectedCurrencyTotal, GameData::MaxCurrency + 300);

    // A plain int sum would overflow here, so both totals have to clamp, the balance at its own
    // limit and the statistic at `INT_MAX`.
    save().AddCurrency(INT_MAX);
    EXPECT_EQ(save().currency(), GameData::MaxCurrency);
    EXPECT_EQ(save().gameStatistics().collectedCurrencyTotal, INT_MAX);
    save().SubstractCurrency(INT_MAX);
    EXPECT_EQ(save().currency(), 0);

    // A new player already holds two of these, so this sum would overflow as well. The stack stops
    // at 99.
    save().playerInventory().AddItem("HealthPack", INT_MAX);
    EXPECT_EQ(save().playerInventory().GetItem("HealthPack")->quantity, 99);
}

TEST_F(GameDataTest, RecordsKeepTheBestOfEachRun) {
    ListenFor({"NewLevelRecordAdded", "LevelCompleted"});
    save().SetLevelRecord(52, 2, 300);
    // Stars and score are kept apart: the second run has fewer stars but more points, and the
    // record ends with the better of each.
    const auto level = save().SetLevelRecord(52, 1, 500);
    EXPECT_EQ(std::pair(level->stars, level->score), std::pair(2, 500));
    EXPECT_THAT(heard, ElementsAre("NewLevelRecordAdded", "LevelCompleted", "LevelCompleted"));

    // Level 51 is stored after 52, yet 52 still counts as the last completed level of world 2: the
    // level number decides, not the order of saving.
    save().SetLevelRecord(51, 1, 0);
    EXPECT_EQ(save().GetLastCompletedLevelRecord(2), level);
    EXPECT_EQ(save().GetLastCompletedLevelRecord(1), nullptr);

    save().SetRankedMissionRecord("", 2, 7, true, 10);
    // A later failure neither clears the completion nor adds to the count.
    save().SetRankedMissionRecord("", 2, 7, false, 5);
    EXPECT_EQ(save().GetCompletedRankedMissionCount(), 1);
    EXPECT_TRUE(save().GetRankedMissionRecord("Rank_2_Mission_7")->isCompleted);

    save().SetArenaRecord(ArenaId::HexZone, 9, 100, 900);
    const auto arena = save().SetArenaRecord(ArenaId::HexZone, 3, 40, 200);
    EXPECT_EQ(std::tuple(arena->clearedRound, arena->timeUsed, arena->score), std::tuple(9, 40.f, 900));
}

TEST_F(GameDataTest, ARankOpensWithItsLastRecordAndStaysOpen) {
    // Fills rank 1 and the first nine missions of rank 2: the last `i` is 18, which gives rank 2,
    // mission 9. None is completed, so what opens a rank is a record for each of its missions, not
    // a success.
    for (int i = 0; i < 19; ++i) save().SetRankedMissionRecord("", i / 10 + 1, i % 10 + 1, false, 0);
    EXPECT_EQ(save().SetHighestRankAchieved(2).highestRankAchieved, 1);
    save().SetRankedMissionRecord("", 2, 10, false, 0);
    EXPECT_EQ(save().SetHighestRankAchieved(2).highestRankAchieved, 3);
    EXPECT_EQ(save().SetHighestRankAchieved(1).highestRankAchieved, 3);
}

TEST_F(GameDataTest, MissionTokensCatchUpWithTheClock) {
    struct Case {
        int tokens;
        double hoursOverdue;
        int tokensAfter;
        double hoursToNext;
    };
    // The last two are a refill still running, and one after the clock was turned back.
    for (const Case c :
         {Case{1, 30, 2, 18}, {0, 0.5, 1, 23.5}, {0, 40, 2, 8}, {0, 2400, 3, 24}, {1, -5, 1, 5}, {1, -50, 1, 50}}) {
        save().SetMissionToken(c.tokens);
        // A negative number of hours puts the end of the refill in the future.
        save().missionTokenRefillEndTime = Time::localDate().AddSeconds(-c.hoursOverdue * 3600);
        // With 40 hours overdue, one token falls due at the end time and one 24 hours later, which
        // leaves 8 hours to the third. After 2400 hours the count stops at 3 with a full day to
        // run.
        save().UpdateMissionTokenRefill();
        EXPECT_EQ(save().missionToken(), c.tokensAfter) << c.hoursOverdue;
        EXPECT_NEAR(save().GetTimeToNextMissionToken().totalHours(), c.hoursToNext, 0.001) << c.hoursOverdue;
    }

    // The count is held to 3, so two uses leave 1.
    save().SetMissionToken(4);
    save().ConsumeMissionToken();
    RunFor(10s);
    save().ConsumeMissionToken();
    EXPECT_EQ(save().missionToken(), 1);
    // A refill takes 86'400 seconds and began 10 seconds ago, with the first use. The second use
    // must not start it afresh.
    EXPECT_NEAR(save().GetTimeToNextMissionToken().totalSeconds(), 86'390, 0.1) << "only the first starts the refill";
}

TEST_F(GameDataTest, InventoryAndCostumes) {
    PlayerInventory& inventory = save().playerInventory();
    inventory.AddItem("", 1);
    inventory.AddItem("HealthPack", 0);
    ExpectError("Invalid quantity: 0");
    // The refused quantity of 0 left the two packs of a new player as they were.
    EXPECT_EQ(inventory.GetDeletableQuantity("HealthPack"), 2);
    // Asking for more than is held removes the entry instead of leaving a negative quantity.
    inventory.RemoveItem("HealthPack", 5);
    EXPECT_FALSE(inventory.ContainsItem("HealthPack"));
    inventory.AddItem("HealthPack", 99);
    // A full stack of 99 closes the purchase.
    EXPECT_FALSE(ItemDataManager::LoadItemDefinition("HealthPack")->isPurchasable());

    const auto costume =
        std::dynamic_pointer_cast<EquipmentDefinition>(ItemDataManager::LoadItemDefinition("Tavro_Alt"));
    EXPECT_TRUE(costume->isPurchasable());
    // A costume is owned once however many are given, and owning it closes its purchase too.
    RewardManager::GiveReward({RewardType::Equipment, "Tavro_Alt", 3});
    EXPECT_EQ(inventory.GetItem("Tavro_Alt")->quantity, 1);
    EXPECT_FALSE(costume->isPurchasable());

    save().playerEquipments().GetCharacterEquipmentSet(CharacterId::Tavro).Equip(*costume);
    // `Restart` does not save, so the costume has to be stored first. It also replaces the record,
    // so `inventory` must not be used after it.
    GameDataManager::Save();
    Restart();
    EXPECT_THAT(save().playerEquipments().GetCharacterEquipmentSet(CharacterId::Tavro).equipments(),
                ElementsAre("Tavro_Alt"));
}

TEST_F(GameDataTest, ExperienceRaisesSeveralLevelsAtOnceButNotPastTheLast) {
    PlayerLevelStats& stats = save().playerLevelStats();
    EXPECT_TRUE(stats.IncreaseExp(100));
    EXPECT_EQ(stats.level(), 3);
    // The first two levels take 80 of the 100 points, and the 20 left over count towards the 70
    // that the next level needs.
    EXPECT_FLOAT_EQ(stats.GetExpProgressToNextLevel(), 20.f / 70);

    // The level is held to 9999, and there more experience reports no rise.
    stats.SetLevel(20'000);
    EXPECT_FALSE(stats.IncreaseExp(INT_MAX));
    EXPECT_EQ(stats.level(), 9999);
}

TEST_F(GameDataTest, AGadgetUpgradesOnlyOnceUnlockedAndOnlyToItsLimit) {
    const auto boots = UpgradeItemInfoManager::LoadUpgradeItem_Gadget(GadgetId::DashBoots);
    // While the gadget is locked, neither call moves its level.
    boots->ApplyUpgrade();
    boots->Downgrade();
    EXPECT_EQ(boots->currentLevel(), 0);

    save().UnlockGadget(GadgetId::DashBoots);
    boots->Downgrade();
    // One coin short of the price, so the next coin alone makes the difference.
    save().SetCurrency(boots->upgradeCost() - 1);
    EXPECT_FALSE(boots->CanUpgrade());
    save().AddCurrency(1);
    EXPECT_TRUE(boots->CanUpgrade());

    ListenFor({"NewUpgrade", "UpgradeLimitReached"});
    boots->Upgrade();
    // Two upgrades lead from the unlocked state to the limit, so the first is half of the way.
    EXPECT_FLOAT_EQ(boots->levelProgressPercent(), 0.5f);
    boots->Upgrade();
    EXPECT_THAT(heard, ElementsAre("NewUpgrade", "NewUpgrade", "UpgradeLimitReached"));
    // With the purse full, the limit is the one reason left to refuse.
    save().SetCurrency(GameData::MaxCurrency);
    EXPECT_FALSE(boots->CanUpgrade());
}

TEST_F(GameDataTest, AnUpgradeWithOneLevelCountsAsComplete) {
    AddText("Data/GadgetData",
            "<ArrayOfGadgetInfo><GadgetInfo><id>SCANRA</id><upgradeInfo><limit>1</limit></upgradeInfo>"
            "</GadgetInfo></ArrayOfGadgetInfo>");
    // Unlocking already reaches a limit of 1, so there are no steps left to divide by, and
    // progress has to read as 1.
    save().UnlockGadget(GadgetId::SCANRA);
    EXPECT_EQ(UpgradeItemInfoManager::LoadUpgradeItem_Gadget(GadgetId::SCANRA)->levelProgressPercent(), 1);
}

}  // namespace
}  // namespace kova
