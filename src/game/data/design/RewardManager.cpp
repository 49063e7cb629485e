/*
 * Hands out rewards, names them for display and looks up the daily ones. SelectDailyRewardSetIndex
 * yields the set index that GetDailyReward takes, and both read the same table, so the index fits.
 * GiveReward changes the loaded save first and then writes it.
 */
#include "game/data/design/RewardManager.h"

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "game/data/design/DesignTable.h"
#include "game/data/design/ItemDataManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/framework/localization/LocalizationManager.h"

namespace kova {

namespace {

AppState<std::vector<DailyRewardSet>> dailyRewardSets{
    [] { return LoadDesignTable<DailyRewardSet>("Data/DailyRewardSets", "daily reward sets"); }};

// An item without a description goes by its id, so the text is never left without a name.
std::string ItemName(const std::string& id) {
    const auto description = ItemDataManager::LoadItemDescription(id);
    return description ? description->name : id;
}

// Both bounds are inclusive: a set from 5 to 10 takes players with 5 and 10 completed levels, but
// not 11.
bool IsMeantFor(const DailyRewardSet& set, int completedLevels) {
    return completedLevels >= set.completedLevelCountMin &&
           (set.completedLevelCountMax == -1 || completedLevels <= set.completedLevelCountMax);
}

// The result points into the list itself, so it holds only while the list stays unchanged.
template <class T>
const T* ItemAt(const std::vector<T>& list, int index) {
    return index >= 0 && index < int(list.size()) ? &list[index] : nullptr;
}

}  // namespace

KOVA_TYPE(DailyRewardSet) { KOVA_FIELDS(completedLevelCountMin, completedLevelCountMax, rewards); }

void RewardManager::GiveReward(const Reward& reward) {
    GameData& save = *GameDataManager::gameData();
    switch (reward.type) {
        case RewardType::Currency: save.AddCurrency(reward.amount); break;
        case RewardType::ConsumableItem: save.playerInventory().AddItem(reward.id, reward.amount); break;
        // The amount plays no part for equipment: a reward with amount 3 still adds one piece.
        case RewardType::Equipment: save.playerInventory().AddItem(reward.id, 1); break;
    }
    GameDataManager::Save();
}

std::string RewardManager::GetRewardName(const Reward& reward) {
    switch (reward.type) {
        case RewardType::Currency: return GameData::GetFormattedCurrencyWithUnit(reward.amount);
        case RewardType::ConsumableItem:
            return Format(RewardTextFormat_ConsumableItem, ItemName(reward.id), reward.amount);
        case RewardType::Equipment:
            // The word is translated before the item's name goes in, so a name that contains it
            // stays as it is.
            return Format(ReplaceAll(RewardTextFormat_Equipment, "Obtained", LocalizationManager::Localize("Obtained")),
                          ItemName(reward.id));
    }
    return std::to_string(int(reward.type));
}

int RewardManager::SelectDailyRewardSetIndex() {
    const int completedLevels = GameDataManager::gameData()->GetCompletedLevelCount();
    std::vector<int> eligible;
    for (int i = 0; i < int(dailyRewardSets->size()); ++i) {
        if (IsMeantFor((*dailyRewardSets)[i], completedLevels)) eligible.push_back(i);
    }
    // With no sets at all this is still 0, and GetDailyReward then returns null for it.
    return eligible.empty() ? 0 : Random::Pick(eligible);
}

const Reward* RewardManager::GetDailyReward(int setIndex, int rewardIndex) {
    const DailyRewardSet* set = ItemAt(*dailyRewardSets, setIndex);
    return set ? ItemAt(set->rewards, rewardIndex) : nullptr;
}

}  // namespace kova
