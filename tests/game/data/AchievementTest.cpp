/*
 * Checks when achievements are completed, announced and revealed as the save changes. The fixture
 * sets up a manager and writes down each id its event announces. A test then changes the save or
 * sends a Broadcaster message and asks News, which hands over the ids and empties the list, so
 * each answer covers only what happened since the last one.
 */
#include "engine/render/Texture.h"
#include "game/data/SaveFixture.h"
#include "game/data/achievements/AchievementManager.h"
#include "game/data/design/UpgradeItemInfoManager.h"
#include "game/entities/PlayerEntity.h"
#include "game/framework/localization/LocalizationManager.h"

namespace kova {
namespace {

using enum AchievementId;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AchievementTest : public SaveFixture {
public:
    AchievementTest() { WakeManager(); }

    // Has to be called again after Restart, so that the list goes on being filled. The step gives
    // the manager a frame to start before the test listens to it.
    void WakeManager() {
        Place<AchievementManager>();
        Step();
        AchievementManager::AchievementCompletedEvent->Subscribe([this](AchievementId id) { completed.push_back(id); });
    }

    /// The achievements completed since the last call.
    std::vector<AchievementId> News() { return std::exchange(completed, {}); }

    // The target is cast because the counters in GameStatistics that it is written to are ints.
    static int TargetOf(AchievementId id) { return int(AchievementManager::GetAchievementData(id)->targetProgress); }

    std::vector<AchievementId> completed;
};

// Goes through the whole enum, so an id added without its data, object, texts or icon fails here
// under its own name.
TEST_F(AchievementTest, EveryAchievementIsWhole) {
    for (const AchievementId id : EnumValues<AchievementId>()) {
        SCOPED_TRACE(EnumName(id));
        const auto data = AchievementManager::GetAchievementData(id);
        ASSERT_TRUE(data && AchievementManager::GetAchievementObject(id));
        EXPECT_EQ(AchievementManager::GetAchievementProgressPercent(id), 0);
        EXPECT_TRUE(LocalizationManager::HasKey(data->name) && LocalizationManager::HasKey(data->description));
        EXPECT_TRUE(AchievementManager::LoadAchievementIcon(id));
    }
    EXPECT_EQ(AchievementManager::GetAchievementData(CollectCurrency_Expert)->formattedDescription(),
              "Collect 25,000 crons.");
}

TEST_F(AchievementTest, ACompletionIsAnnouncedOnceAcrossScenesAndRestarts) {
    // Two scene changes come first, since a manager that listened anew in each scene would
    // announce the same completion more than once.
    EnterScene("Somewhere");
    EnterScene("Elsewhere");
    // The target is 1,000: at 999 nothing may come, the next cron completes it, and 1,001 must
    // stay silent.
    save().AddCurrency(999);
    EXPECT_THAT(News(), IsEmpty());
    save().AddCurrency(1);
    save().AddCurrency(1);
    EXPECT_THAT(News(), ElementsAre(CollectCurrency_Easy));

    save().ClaimAchievementReward(CollectCurrency_Easy);
    Restart();
    WakeManager();
    save().AddCurrency(1);
    EXPECT_THAT(News(), IsEmpty());
    // Progress is a fraction despite its name, and it stops at 1 although the save now holds more
    // than the target.
    EXPECT_EQ(AchievementManager::GetAchievementProgressPercent(CollectCurrency_Easy), 1);
    EXPECT_TRUE(save().IsAchievementRewardClaimed(CollectCurrency_Easy));
    // The four additions make 1,002, and the other 100 are the reward claimed before the restart.
    EXPECT_EQ(save().currency(), 1102);
}

TEST_F(AchievementTest, FeatsCompleteOnTheirOwnMessage) {
    using Stats = GameStatistics;
    const std::tuple<AchievementId, int Stats::*, const char*> feats[] = {
        {DestroyEnemy_Easy, &Stats::destroyedEnemyCount, "EnemyDestroyedByPlayer"},
        {PlayerRevival_First, &Stats::playerRevivalCount, "PlayerRevived"},
        {MasterPawStrike, &Stats::stunnedEnemyCount_PawStrike, "StunEnemyWithPawStrike"},
        {MasterYoyoBounce, &Stats::destroyedEnemyCount_YoyoBounce, "DestroyedEnemyWithYoyoBounce"},
    };
    // All counters reach their targets before the first message goes out. A message that checked
    // more than its own feat would therefore bring several ids at once.
    for (const auto& [id, counter, message] : feats) save().gameStatistics().*counter = TargetOf(id);
    for (const auto& [id, counter, message] : feats) {
        Broadcaster::Send(message);
        EXPECT_THAT(News(), ElementsAre(id));
    }
}

TEST_F(AchievementTest, MasteryCountsOnlyItsOwnGadgetOrHero) {
    save().gameStatistics().usageCount_FireBomb = TargetOf(MasterFireBomb);
    save().gameStatistics().usageCount_YoyoBlast = TargetOf(MasterYoyoBlast);
    // The body is switched off before the component goes on, as only characterId is needed here
    // and not a hero who plays.
    const auto body = SceneObject::Create("Hero");
    body->SetActive(false);
    const Ref<PlayerEntity> hero = body->Add<PlayerEntity>();

    // Both counters are already full, but this hero and this gadget belong to neither feat, so
    // their messages must change nothing.
    hero->characterId = CharacterId::Dunmo;
    Broadcaster::Send("UseWeapon", Ref<Entity>(hero));
    Broadcaster::Send("UseGadget", GadgetId::DashBoots);
    EXPECT_THAT(News(), IsEmpty());

    hero->characterId = CharacterId::Tavro;
    Broadcaster::Send("UseWeapon", Ref<Entity>(hero));
    Broadcaster::Send("UseGadget", GadgetId::FireBomb);
    // The ids come in the order in which the messages were sent.
    EXPECT_THAT(News(), ElementsAre(MasterYoyoBlast, MasterFireBomb));
}

TEST_F(AchievementTest, AHeroIsRevealedAtDebutAndCompleteWithTheLastUpgrade) {
    EXPECT_FALSE(AchievementManager::IsAchievementRevealed(UpgradesCompleted_Pirel));
    EXPECT_FALSE(AchievementManager::IsAchievementRevealed(MasterCamofur));
    save().AddDebutCharacter(CharacterId::Pirel);
    GameDataManager::UnLockAllGadgets();
    EXPECT_TRUE(AchievementManager::IsAchievementRevealed(UpgradesCompleted_Pirel));
    EXPECT_TRUE(AchievementManager::IsAchievementRevealed(MasterCamofur));

    for (const auto& item : UpgradeItemInfoManager::LoadPlayerUpgradeItems(CharacterId::Pirel)) {
        // Asked before each item is raised to its limit, so the achievement may not complete while
        // even one item is still to do.
        EXPECT_FALSE(AchievementManager::IsAchievementCompleted(UpgradesCompleted_Pirel));
        while (!item->ReachLevelLimit()) item->Upgrade();
    }
    // The first id comes with the very first level bought, the second with the last, and each just
    // once.
    EXPECT_THAT(News(), ElementsAre(Upgrade_First, UpgradesCompleted_Pirel));
}

}  // namespace
}  // namespace kova
