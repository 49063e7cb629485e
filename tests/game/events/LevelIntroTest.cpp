#include "game/data/save/GameDataManager.h"
#include "game/entities/PlayerEntity.h"
#include "game/events/framework/GenericEvents.h"
#include "support/game/HudTest.h"

namespace kova {
namespace {

/// Lets the test call the step that intros share.
struct GadgetGiver : LevelIntroEvent {
    using LevelIntroEvent::GiveGadget;
};

using LevelIntroTest = HeroTest;

TEST_F(LevelIntroTest, AGadgetIsGivenTheFirstTimeOnlyAndOnlyToAHeroInTheLevel) {
    SpawnHero(CharacterId::Serrin);
    actions().RemoveAllEquippedGadgets();
    GameData& save = *GameDataManager::gameData();
    ASSERT_FALSE(save.IsGadgetUnlocked(GadgetId::DashBootsTypeII));

    GadgetGiver::GiveGadget(GadgetId::DashBootsTypeII, CharacterId::Serrin, 0);
    EXPECT_TRUE(save.IsGadgetUnlocked(GadgetId::DashBootsTypeII));
    EXPECT_EQ(actions().GetEquippedGadgetIndex(GadgetId::DashBootsTypeII), 0);

    // Owned already: where the player left it is where it stays, even off the hero.
    actions().RemoveAllEquippedGadgets();
    GadgetGiver::GiveGadget(GadgetId::DashBootsTypeII, CharacterId::Serrin, 0);
    EXPECT_FALSE(actions().IsEquipped(GadgetId::DashBootsTypeII));

    // Nobody to give it to: it is not unlocked either, so a later level can still give it.
    GadgetGiver::GiveGadget(GadgetId::InvisibleFur, CharacterId::Pirel, 1);
    EXPECT_FALSE(save.IsGadgetUnlocked(GadgetId::InvisibleFur));
}

using IntroEventTest = HudTest;

TEST_F(IntroEventTest, SplitShiftLooksAtEachOfThePairsGadgetsOnItsOwn) {
    const Ref<PlayerEntity> dunmo = SpawnHero(CharacterId::Dunmo);
    const Ref<PlayerEntity> pirel = SpawnHero(CharacterId::Pirel, {3, 0, 0});
    for (const Ref<PlayerEntity>& agent : {dunmo, pirel}) agent->actionController->RemoveAllEquippedGadgets();
    save().UnlockGadget(GadgetId::DashGear);

    events().PlayEvent("LevelIntro_World_2_Level_3");
    ASSERT_TRUE(QueueRunsDry());

    // The armour charge was owned, so it stays off Dunmo; everything else is unlocked into its slot.
    EXPECT_FALSE(dunmo->actionController->IsEquipped(GadgetId::DashGear));
    EXPECT_EQ(dunmo->actionController->GetEquippedGadgetIndex(GadgetId::ForceBarrier), 1);
    EXPECT_EQ(pirel->actionController->GetEquippedGadgetIndex(GadgetId::DashPaws), 0);
    EXPECT_EQ(pirel->actionController->GetEquippedGadgetIndex(GadgetId::InvisibleFur), 1);
    for (const GadgetId gadget : {GadgetId::ForceBarrier, GadgetId::DashPaws, GadgetId::InvisibleFur})
        EXPECT_TRUE(save().IsGadgetUnlocked(gadget));
}

}  // namespace
}  // namespace kova
