#pragma once

#include "game/data/design/Reward.h"

namespace kova {

/// The rewards of one five-day chain, for players who have come this far.
struct DailyRewardSet {
    static void Describe(TypeBuilder<DailyRewardSet>& type);

    int completedLevelCountMin = 0;
    int completedLevelCountMax = -1;  ///< -1 for no maximum.
    std::vector<Reward> rewards;
};

class RewardManager {
public:
    static constexpr std::string_view RewardTextFormat_ConsumableItem = "{0} x {1}";
    static constexpr std::string_view RewardTextFormat_Equipment = "<size=30>Obtained</size>\n{0}";

    static void GiveReward(const Reward& reward);  ///< Saves the game.
    static std::string GetRewardName(const Reward& reward);

    /// A random one of the sets meant for the player's progress; the first set when none is.
    static int SelectDailyRewardSetIndex();
    static const Reward* GetDailyReward(int setIndex, int rewardIndex);  ///< Null outside the lists.
};

}  // namespace kova
