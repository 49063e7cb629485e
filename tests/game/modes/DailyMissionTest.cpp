/*
 * Drives daily missions from the first draw through progress, claim and replacement, then through
 * the panel that lists them. The save holds records and tokens; waking the manager turns records
 * into trackers and spends tokens on new missions, so a test that wants its own starting set
 * writes the save before Wake. Progress arrives by an enemy broadcast, or by writing the record
 * and calling OnProgressUpdated. Trackers are looked up again through static calls on the manager,
 * while the assertions mostly read the save.
 */
#include "engine/scene/Broadcaster.h"
#include "game/data/SaveFixture.h"
#include "game/enemies/core/Enemy.h"
#include "game/modes/MissionManager.h"
#include "game/services/ads/MobileAdsManager.h"
#include "game/ui/missions/MissionListItem.h"
#include "game/ui/missions/MissionPanelController.h"

namespace kova {
namespace {

/// The shipped daily missions, with the manager awake. A new player may do the four enemy missions, three at a time;
/// the others want a story level cleared first.
class DailyMissionTest : public SaveFixture {
public:
    void Wake() {
        Place<MissionManager>();
        Step();
    }

    // Keeps the save's order, in which a newly drawn mission stands last; the replacement test
    // relies on that when it reads back().
    std::vector<std::string> ActiveIds() {
        std::vector<std::string> ids;
        for (const auto& record : save().missionRecords) ids.push_back(record->id);
        return ids;
    }

    /// Completes and claims the first active mission that pays crons, and fills the slot it leaves.
    std::shared_ptr<MissionInfo> ClaimFirstPaidInCrons() {
        for (const Ref<MissionObject>& tracker : MissionManager::missionObjects()) {
            if (tracker->missionInfo->reward.type != RewardType::Currency) continue;
            // A shared pointer of its own keeps the info alive for the caller after the tracker is
            // removed.
            const auto info = tracker->missionInfo;
            tracker->missionRecord->progress = info->targetProgress;
            // Writing the number alone completes nothing; this call makes the tracker look at it,
            // and that has to happen before the claim.
            tracker->OnProgressUpdated();
            MissionManager::ClaimAndRemoveMission(*tracker);
            // The draw at wake-up spent every token, so the refill needs a new one to fill the
            // slot.
            save().AddMissionToken();
            MissionManager::FillMissions();
            // Returning here also ends the walk over a tracker list that the claim and the refill
            // have just changed.
            return info;
        }
        ADD_FAILURE() << "No active mission pays crons.";
        return nullptr;
    }

    Ref<Enemy> Destroyed(EnemyId kind) {
        const Ref<Enemy> enemy = Place<Enemy>();
        enemy->enemyId = kind;
        Broadcaster::Send("EnemyDestroyedByPlayer", enemy);
        return enemy;
    }
};

TEST_F(DailyMissionTest, ThreeTokensDrawThreeDifferentMissionsAndStartTheRefill) {
    Wake();

    const std::vector<std::string> ids = ActiveIds();
    ASSERT_EQ(ids.size(), 3u);
    // The set drops duplicates, so a size of 3 means no mission was drawn twice.
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 3u);
    EXPECT_EQ(save().missionToken(), 0);
    // The tolerance of 0.01 hours is 36 seconds, room for the time the test itself takes.
    EXPECT_NEAR(save().GetTimeToNextMissionToken().totalHours(), 24, 0.01);
    EXPECT_EQ(MissionManager::missionObjects().size(), 3u);
    EXPECT_TRUE(MissionManager::IsCurrentMissionListFull());
}

TEST_F(DailyMissionTest, AClaimPaysOnceInOneSaveAndTheClaimedMissionIsNotDrawnNext) {
    Wake();
    const auto claimed = ClaimFirstPaidInCrons();
    EXPECT_EQ(save().GetMissionRecord(claimed->id), nullptr);
    EXPECT_EQ(ActiveIds().size(), 3u);
    // Every other mission is active, and the one claimed may not come straight back.
    EXPECT_EQ(MissionManager::SelectMission(), nullptr);

    // Reads the stored save back, so the payment and the removal must both have been written. A
    // second payment would show as twice the amount.
    GameDataManager::Load();
    EXPECT_EQ(save().currency(), claimed->reward.amount);
    EXPECT_EQ(save().GetMissionRecord(claimed->id), nullptr);
}

TEST_F(DailyMissionTest, AReplacementWithoutAnotherCandidateLeavesTheMissionAndTheTokens) {
    Wake();
    ClaimFirstPaidInCrons();
    // Two tokens in hand rule out poverty as the reason for the refusal: only the lack of a
    // candidate is left.
    save().SetMissionToken(2);
    const auto record = save().missionRecords.front();
    MissionManager::ReplaceMission(record);
    EXPECT_EQ(save().missionRecords.front(), record);
    EXPECT_EQ(save().missionToken(), 2);

    // This record opens one more mission, the sole candidate, so the same call now swaps: three
    // stay active and the tokens go from 2 to 1.
    save().SetLevelRecord(3, 1, 0);
    MissionManager::ReplaceMission(record);
    EXPECT_EQ(ActiveIds().back(), "Level3InTime");
    EXPECT_EQ(ActiveIds().size(), 3u);
    EXPECT_EQ(save().missionToken(), 1);
    EXPECT_EQ(MissionManager::GetMissionObject(record->id), nullptr);
}

TEST_F(DailyMissionTest, TheBotTrackerCountsItsKindCompletesOnceAndThenStopsListening) {
    save().AddMissionRecord(std::make_shared<MissionRecord>(MissionRecord{.id = "DestroyBots"}));
    Wake();
    std::vector<std::string> completed;
    MissionManager::MissionCompletedEvent->Subscribe([&](const std::string& id) { completed.push_back(id); });
    const auto record = save().GetMissionRecord("DestroyBots");

    // A droid is another kind and adds nothing, so the eleven bots below give 11 and not 12.
    Destroyed(EnemyId::CodeDroid);
    for (int i = 0; i < 11; ++i) Destroyed(EnemyId::CodeBot);
    EXPECT_EQ(record->progress, 11);
    EXPECT_TRUE(record->isCompleted);
    EXPECT_EQ(completed, std::vector<std::string>{"DestroyBots"});
    // The value is a fraction despite its name: 1 is the whole.
    EXPECT_EQ(MissionManager::GetMissionObject("DestroyBots")->GetCurrentProgressPercent(), 1);

    // After a scene change the completed mission ignores the twelfth bot. An unfinished one still
    // counts after the same step, as the next test shows.
    EnterScene("Elsewhere");
    Destroyed(EnemyId::CodeBot);
    EXPECT_EQ(record->progress, 11);
}

TEST_F(DailyMissionTest, ARecordWhoseMissionHasGoneIsDroppedAndTheTrackersFollowANewSave) {
    save().AddMissionRecord(std::make_shared<MissionRecord>(MissionRecord{.id = "Retired"}));
    // Without tokens nothing is drawn, so an empty list can only mean that the retired record was
    // dropped.
    save().SetMissionToken(0);
    Wake();
    EXPECT_TRUE(ActiveIds().empty());
    EXPECT_TRUE(WasLogged("'Retired' is no longer offered"));

    // A copy from the cloud takes the live save's place, with a mission of its own.
    auto other = std::make_shared<GameData>();
    other->AddMissionRecord(std::make_shared<MissionRecord>(MissionRecord{.id = "DestroyBots", .progress = 4}));
    GameDataManager::SetGameData(other);
    EnterScene("Elsewhere");
    ASSERT_EQ(MissionManager::missionObjects().size(), 1u);
    // The kill has to land in the new save's record, taking it from 4 to 5.
    Destroyed(EnemyId::CodeBot);
    EXPECT_EQ(other->missionRecords[0]->progress, 5);
}

}  // namespace
}  // namespace kova

namespace kova {
namespace {

class DailyMissionPanelTest : public DailyMissionTest {
public:
    Ref<MissionPanelController> Open() {
        const auto panel = Place("Hub/MissionPanel")->Get<MissionPanelController>();
        panel->Show();
        // Showing takes several frames, and the rows are used only once the panel is ready.
        EXPECT_TRUE(RunUntil([&] { return panel->viewState() == ViewState::Ready; }));
        return panel;
    }
};

TEST_F(DailyMissionPanelTest, AVideoThePanelDidNotAskForPaysNothingAndAClaimPaysOnce) {
    Wake();
    const auto panel = Open();
    const std::vector<std::string> before = ActiveIds();
    (*MobileAdsManager::RewardedVideoCompletedEvent)();
    EXPECT_EQ(ActiveIds(), before);
    EXPECT_EQ(save().missionToken(), 0);

    const Ref<MissionListItem> row = panel->missionListItems().front();
    const auto info = row->missionObject()->missionInfo;
    row->missionObject()->missionRecord->progress = info->targetProgress;
    row->missionObject()->OnProgressUpdated();
    panel->InitializeMissionListItems();
    // Worked out before the claim, because the first mission may pay something other than crons;
    // the balance must then stay as it was.
    const int paidBefore = save().currency() + (info->reward.type == RewardType::Currency ? info->reward.amount : 0);
    row->ClaimReward();
    row->ClaimReward();
    EXPECT_EQ(save().currency(), paidBefore);
    // With no token to spend the slot stays empty: 3 less 1 leaves 2.
    EXPECT_EQ(ActiveIds().size(), 2u);
}

}  // namespace
}  // namespace kova
