#include "game/data/save/GameDataManager.h"
#include "game/entities/PlayerEntity.h"
#include "game/events/framework/GenericEvents.h"
#include "support/game/HeroTest.h"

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

}  // namespace
}  // namespace kova
