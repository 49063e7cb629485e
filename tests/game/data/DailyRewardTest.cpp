/*
 * Moves the clock through a run of days and checks which reward of a five-day chain can be
 * claimed. OpenOn restarts the game at a given moment, and Claim takes the reward that is due and
 * returns its index, counted from 0.
 */
#include "game/data/SaveFixture.h"
#include "game/data/design/RewardManager.h"

namespace kova {
namespace {

class DailyRewardTest : public SaveFixture {
public:
    DailyRewardTest() {
        EXPECT_FALSE(save().CanClaimDailyReward()) << "not before the first level";
        // One level record makes rewards available. It is saved at once, because each OpenOn
        // restarts the game.
        save().SetLevelRecord(1, 1, 0);
        GameDataManager::Save();
    }

    void OpenOn(int dayOfMarch, int hour, int minute = 0) {
        RestartAt(DateTime::From(2026, 3, dayOfMarch, hour, minute));
    }

    /// Gives the day of the chain that was claimed.
    static int Claim() {
        EXPECT_TRUE(save().CanClaimDailyReward());
        const int day = save().GetTodayRewardIndex();
        save().ClaimDailyReward(*RewardManager::GetDailyReward(save().selectedDailyRewardSetIndex, day));
        return day;
    }
};

TEST_F(DailyRewardTest, FiveDaysMakeAChainAndTheSixthStartsAnother) {
    for (int day = 0; day < 6; ++day) {
        OpenOn(10 + day, 9);
        // The sixth day has index 5, and 5 % 5 starts again at 0.
        EXPECT_EQ(Claim(), day % 5);
        EXPECT_EQ(save().GetTodayRewardIndex(), day % 5);
        EXPECT_FALSE(save().CanClaimDailyReward());
    }
    EXPECT_EQ(save().currency(), 650);
}

TEST_F(DailyRewardTest, TheNextIsDueAtMidnight) {
    OpenOn(10, 23, 59);
    Claim();
    // From 23:59:00 this reaches 23:59:45, and the ten seconds after it pass midnight without a
    // restart.
    RunFor(45s);
    EXPECT_FALSE(save().CanClaimDailyReward());
    RunFor(10s);
    EXPECT_EQ(Claim(), 1);
}

TEST_F(DailyRewardTest, OnlyAWholeMissedDayBreaksTheChain) {
    OpenOn(10, 8);
    Claim();
    OpenOn(11, 23);
    EXPECT_EQ(Claim(), 1);
    // Only 25.5 hours after the last claim, yet a whole calendar day lies between. The claim
    // before it came 39 hours after its forerunner and kept the chain, so days count and not
    // hours.
    OpenOn(13, 0, 30);
    EXPECT_EQ(Claim(), 0);
}

TEST_F(DailyRewardTest, AClockTurnedBackPaysNothingAndLosesNothing) {
    OpenOn(10, 8);
    Claim();
    OpenOn(3, 8);
    EXPECT_FALSE(save().CanClaimDailyReward());
    // Saving under the earlier date must not overwrite when the last claim was made, or the chain
    // would be lost.
    GameDataManager::Save();
    OpenOn(11, 8);
    EXPECT_EQ(Claim(), 1);
}

}  // namespace
}  // namespace kova
