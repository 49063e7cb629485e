/*
 * Checks the game's design data through the managers that load it: upgrades, levels, rewards,
 * names and ranked missions. Many tests walk a whole enum or range of levels, so an entry without
 * its text, icon or price fails here. The last two bring their own texts with AddText, to show
 * what comes of malformed data and of gaps. Where a manager is meant to log an error, the test
 * names it with ExpectError.
 */
#include "engine/render/Texture.h"
#include "game/data/SaveFixture.h"
#include "game/data/design/EnemyInfoManager.h"
#include "game/data/design/GadgetInfoManager.h"
#include "game/data/design/ItemDataManager.h"
#include "game/data/design/LevelInfoManager.h"
#include "game/data/design/PlayerInfoManager.h"
#include "game/data/design/RankedMissionInfoManager.h"
#include "game/data/design/RewardManager.h"
#include "game/data/design/UpgradeItemInfoManager.h"
#include "game/framework/localization/LocalizationManager.h"

namespace kova {
namespace {

using DesignDataTest = SaveFixture;

// Drops Undefined, which stands for no hero, gadget or enemy and so has no data to look up.
template <class Id>
std::vector<Id> RealIds() {
    auto ids = EnumValues<Id>();
    std::erase(ids, Id::Undefined);
    return ids;
}

// The results fit a base plus a factor times the level raised to a power, rounded down to a
// multiple of the last argument. So 100 + 50 * 3^2 is 550, and 100 + 33 * 3^2 is 397, which
// becomes 350. A negative sum gives 0, and so does a rounding step of 0.
TEST(UpgradeInfo, CostsRoundDown) {
    EXPECT_EQ(UpgradeInfo::GetCostForLevel(3, 100, 50, 2, 50), 550);
    EXPECT_EQ(UpgradeInfo::GetCostForLevel(3, 100, 33, 2, 50), 350);
    EXPECT_EQ(UpgradeInfo::GetCostForLevel(3, -900, 50, 2, 50), 0);
    EXPECT_EQ(UpgradeInfo::GetCostForLevel(3, 100, 50, 2, 0), 0);
}

TEST_F(DesignDataTest, EveryHeroCanBuyEveryUpgradeAtRisingPrices) {
    GameDataManager::UnLockAllGadgets();
    std::size_t upgradeCount = 0;
    for (const CharacterId hero : RealIds<CharacterId>()) {
        EXPECT_EQ(save().GetPlayerStatsData(hero)->equippedGadgets.size(), 3u);
        EXPECT_EQ(ItemDataManager::LoadEquipmentDefinitions(EquipmentType::Costume, hero).size(), 2u);

        for (const auto& item : UpgradeItemInfoManager::LoadPlayerUpgradeItems(hero)) {
            SCOPED_TRACE(EnumName(hero) + " " + item->id());
            ++upgradeCount;
            EXPECT_EQ(item->currentLevel(), item->baseLevel());
            EXPECT_NE(item->currentDescription(), "");
            EXPECT_TRUE(UpgradeItemInfoManager::LoadIcon(*item));
            // The exchange returns the price of the level before and stores the present one. As
            // lastCost begins at 0, the first price must be above zero and each later one higher
            // than the last.
            for (int lastCost = 0; !item->ReachLevelLimit(); item->Upgrade()) {
                EXPECT_LT(std::exchange(lastCost, item->upgradeCost()), item->upgradeCost());
            }
        }
    }
    // Two upgrades for each hero and one for each gadget. A gadget listed under two heroes, or
    // under none, would upset the sum.
    EXPECT_EQ(upgradeCount, 2 * RealIds<CharacterId>().size() + RealIds<GadgetId>().size());
}

// Without a benchmark a level gives no time bonus, and a won boss fight that cost a few hits scored nothing.
TEST_F(DesignDataTest, EveryLevelOfTheWorldsHasATimeToBeat) {
    for (const WorldLevelInfo& world : LevelInfoManager::worldLevelInfoList()) {
        // The end is exclusive: a world that starts at level 11 and has 10 levels runs from 11 to
        // 20.
        for (int level = world.startLevel; level < world.startLevel + world.levelCount; ++level) {
            const LevelResultBenchmark* benchmark = LevelInfoManager::GetLevelResultBenchmark(level);
            ASSERT_TRUE(benchmark) << "level " << level;
            EXPECT_GT(benchmark->clearTime, 0) << "level " << level;
        }
    }
}

TEST_F(DesignDataTest, NamesAreTranslated) {
    // Currency needs no id, as its name is made from the amount alone.
    EXPECT_EQ(RewardManager::GetRewardName({RewardType::Currency, "", 300}), "300 CR");
    EXPECT_EQ(RewardManager::GetRewardName({RewardType::ConsumableItem, "HealthPack", 2}), "Health Pack x 2");

    // The second language in the list, which the texts expected below show to be Spanish. The same
    // reward is asked for again, so a name kept from before the change would fail.
    LocalizationManager::ChangeLanguage(LocalizationManager::languages().at(1));
    EXPECT_EQ(RewardManager::GetRewardName({RewardType::ConsumableItem, "HealthPack", 2}), "Botiquín x 2");
    EXPECT_EQ(RewardManager::GetRewardName({RewardType::Equipment, "Serrin_Alt", 1}),
              "<size=30>Has conseguido</size>\nDiana");
    for (const GadgetId id : RealIds<GadgetId>())
        EXPECT_TRUE(LocalizationManager::HasKey(GadgetInfoManager::GetGadgetInfo(id)->name));
    for (const EnemyId id : RealIds<EnemyId>())
        EXPECT_TRUE(LocalizationManager::HasKey(EnemyInfoManager::GetEnemyInfo(id)->name));
    for (const auto& item : ItemDataManager::LoadItemDefinitions(ItemType::Consumable))
        EXPECT_TRUE(ItemDataManager::LoadItemIcon(*item));
}

TEST_F(DesignDataTest, DailyRewardsAreRealAndGrowWithProgress) {
    int lastPrize = 0;
    for (int level = 1; level <= 100; ++level) {
        // Raises the progress one level at a time, so the set is chosen anew after each level.
        save().SetLevelRecord(level, 1, 0);
        const int set = RewardManager::SelectDailyRewardSetIndex();
        for (int day = 0; day < GameData::MaxDailyRewardDays; ++day) {
            const Reward* reward = RewardManager::GetDailyReward(set, day);
            ASSERT_TRUE(reward);
            // Currency needs no definition, while the id of each other reward must name an item
            // that exists.
            EXPECT_TRUE(reward->type == RewardType::Currency || ItemDataManager::LoadItemDefinition(reward->id));
        }
        // Index 4 is the last day of the chain, and its amount stands for how generous the whole
        // set is.
        const int prize = RewardManager::GetDailyReward(set, 4)->amount;
        // Equal prizes are allowed, as several levels can share a set, but more progress must
        // never pay less.
        EXPECT_LE(std::exchange(lastPrize, prize), prize);
    }
    // Without this, one set used for all levels would pass the loop above.
    EXPECT_GT(lastPrize, RewardManager::GetDailyReward(0, 4)->amount);
    // A day past the chain or a negative set gives null, not a neighbour's reward.
    EXPECT_EQ(RewardManager::GetDailyReward(0, 5), nullptr);
    EXPECT_EQ(RewardManager::GetDailyReward(-1, 0), nullptr);
}

TEST_F(DesignDataTest, TheWorldsAgreeWithTheSceneTable) {
    // Each level is split into world and sublevel, compared with its scene's name, and put back
    // together, so an error in either direction shows.
    for (int level = 1; level <= 100; ++level) {
        const WorldLevel place = LevelInfoManager::GetWorldLevel(level);
        EXPECT_EQ(LevelInfoManager::GetLevelSceneName(level),
                  fmt::format("World_{}_Level_{}", place.world, place.subLevel));
        EXPECT_EQ(LevelInfoManager::GetOverallLevel(place), level);
    }
    // Level 101 lies past the last world, so the default value comes back. The way back from a
    // world that isn't there gives -1.
    EXPECT_EQ(LevelInfoManager::GetWorldLevel(101), WorldLevel());
    EXPECT_EQ(LevelInfoManager::GetOverallLevel({4, 1}), -1);
    EXPECT_EQ(LevelInfoManager::GetLevelSceneName(141), "");
    EXPECT_FALSE(LevelInfoManager::IsLevelEnabledInBuild(-24));

    // This is the answer while no level scene is open.
    EXPECT_EQ(LevelInfoManager::GetCurrentLevel(), -24);
    EnterScene("Rank_3_Mission_1");
    // Each rank takes ten numbers, so the first mission of rank 3 is 2 * 10 + 1.
    EXPECT_EQ(RankedMissionInfoManager::GetCurrentLevel(), 21);
    EXPECT_EQ(RankedMissionInfoManager::GetLevelSceneName(41), "");
    ExpectError("Ranked level 41 has no scene");
}

TEST_F(DesignDataTest, WhatCannotBeReadIsLoggedAndCountsAsMissing) {
    // The text breaks off inside its opening tag. The parser and the manager each log an error,
    // and the caller still gets the default value.
    AddText("Data/WorldLevelData", "<ArrayOfWorld");
    EXPECT_EQ(LevelInfoManager::GetWorldLevel(1), WorldLevel());
    ExpectError("Malformed XML");
    ExpectError("Failed to load world level data in Resources/Data/WorldLevelData");

    EXPECT_EQ(ItemDataManager::LoadItemDefinition("Nothing"), nullptr);
    ExpectError("Failed to load item definition with id Nothing");
    EXPECT_EQ(LevelInfoManager::LoadLevelInfo(999), nullptr);
}

TEST_F(DesignDataTest, RanksLoadUpToTheFirstGapAndUnlockWithTheSave) {
    // A made-up language, so that the only missions found are those added below.
    LocalizationManager::SetCurrentLanguage("Testish");
    // Rank 3 is left out on purpose. Loading stops at that gap, so rank 4 stays unknown although
    // its file is there.
    for (const int rank : {1, 2, 4}) {
        // The requirement is the rank followed by a zero, so rank 2 asks for 20.
        AddText(fmt::format("RankedMission/Data/Testish/Rank {}/First", rank),
                fmt::format("<RankedMissionInfo><id>Rank_{0}_Mission_1</id><clearRequirement>{0}0</clearRequirement></"
                            "RankedMissionInfo>",
                            rank));
    }
    // Sets the current mission, which GetMissionInfo returns when it is called without arguments.
    RankedMissionInfoManager::SetLevelInfo(2, 1);
    EXPECT_EQ(RankedMissionInfoManager::GetMissionInfo()->clearRequirement, 20);
    EXPECT_EQ(RankedMissionInfoManager::GetMissionInfo(2, 2), nullptr);
    EXPECT_EQ(RankedMissionInfoManager::GetMissionInfo(4, 1), nullptr);

    // The same object is asked before and after the save changes, so the unlocks must follow the
    // save and not stay as they were at loading.
    RankedMissionLevelInfo& ranks = RankedMissionInfoManager::GetWorldLevelInfo();
    EXPECT_TRUE(ranks.GetAllMissionsUnlocked().at(0)->unlock);
    EXPECT_FALSE(ranks.GetAllMissionsUnlocked().at(1)->unlock);
    save().UnlockAllLevels();
    EXPECT_TRUE(ranks.GetAllMissionsUnlocked().at(1)->unlock);
}

}  // namespace
}  // namespace kova
