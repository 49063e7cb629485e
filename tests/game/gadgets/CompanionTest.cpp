/*
 * Plays the robot companion and the usable items through short simulated scenes and checks what
 * the player would notice. RobotTest gives the hero the decoy gadget and keeps hold of the
 * companion found among the hero's children, so its tests can press buttons, call the companion's
 * handlers directly and then look at the robot. ItemTest spawns a hero without a gadget and calls
 * Use on items loaded by name. Time moves on through the fixture's stepping calls, so a check
 * placed right after a direct call demands an immediate result.
 */
#include "RangeTest.h"
#include "game/enemies/core/EnemyHelpers.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/entities/status/PowerBoosts.h"
#include "game/gadgets/gadgets/companion/ZKCompanionBehaviour.h"
#include "game/gadgets/gadgets/companion/ZKRobot.h"
#include "game/gadgets/gadgets/companion/ZKWeapon.h"
#include "game/gadgets/items/InGameItems.h"

namespace kova {
namespace {

class RobotTest : public RangeTest {
protected:
    RobotTest() {
        SpawnWith(GadgetId::ZKDecoy);
        companion = hero->GetInChildren<ZKCompanionBehaviour>();
    }

    // A failed assertion in here leaves just this helper, so the calling test would carry on
    // without a decoy.
    void LaunchDecoy() {
        Hold(kGadget, 0.4s);
        ASSERT_TRUE(companion->isDecoyActive());
    }

    Ref<ZKCompanionBehaviour> companion;
};

TEST_F(RobotTest, FollowsItsOwnerAndSurvivesItsRunsEvenAfterReuse) {
    // The death handler runs before the first attack, which proves that the robot can still be
    // sent out afterwards.
    companion->OnCompanionDeathEvent();
    Tap(kWeapon);
    EXPECT_TRUE(companion->isAttacking());
    ASSERT_TRUE(RunUntil([&] { return !companion->isAttacking(); }, 1s));
    EXPECT_TRUE(companion->robot()->object().isActive());

    ASSERT_TRUE(WalkTo({-8, 0, 0}));
    RunFor(1.5s);
    EXPECT_LT(Distance(companion->robot()->position(), hero->position()), 2);
}

TEST_F(RobotTest, ADecoyThatEndedEarlyDoesNotCutTheNextShort) {
    LaunchDecoy();
    // The first decoy ends 2 seconds in. An end call left over from it would fire well within the
    // 4.8 seconds waited below and switch the second decoy off early.
    RunFor(2s);
    companion->DeactivateDecoyMode();
    LaunchDecoy();
    RunFor(4.8s);
    EXPECT_TRUE(companion->isDecoyActive());
    RunFor(0.4s);
    EXPECT_FALSE(companion->isDecoyActive());
    EXPECT_EQ(Scenes::FindAll<ZKRobot>().size(), 1u);
}

TEST_F(RobotTest, RemovingTheGadgetEndsItsDecoy) {
    LaunchDecoy();
    // The companion is still used after its gadget has gone: the decoy must be over, yet the
    // weapon button must still start an attack.
    actions().RemoveGadget(0);
    Step(2);
    EXPECT_FALSE(companion->isDecoyActive());

    Tap(kWeapon);
    EXPECT_TRUE(companion->isAttacking());
}

TEST_F(RobotTest, LuredEnemiesAreLetGoWhenTheRobotIsDestroyed) {
    const auto enemy = Place("Enemies/CodeDroid", {0, kCenterHeight, 6})->GetInChildren<GenericEnemy>();
    LaunchDecoy();
    // The enemy's detection trigger going inactive is the sign that the decoy has lured it.
    ASSERT_TRUE(RunUntil([&] { return !enemy->targetDetectionRangeTrigger->isActive(); }, 2s));

    // No step follows this call, so both enemy settings must be restored before it returns.
    companion->OnGameOverEvent();
    EXPECT_TRUE(enemy->targetDetectionRangeTrigger->isActive());
    EXPECT_FALSE(enemy->ignorePotentialTargetIfCurrentTargetExisted);
}

TEST_F(RobotTest, ItsOwnersDeathReplacesItOnceHoweverManyCameBefore) {
    companion->robot()->originalOwnerEntity = nullptr;
    // Repeats the set-up for the same hero. If that left two reactions to the hero's death, the
    // count below would be 2.
    companion->Initialize(hero);
    int deaths = 0;
    companion->CompanionDeathEvent.Subscribe(hero, [&] { ++deaths; });
    hero->OnEntityDeath();
    EXPECT_EQ(deaths, 1);
}

TEST_F(RobotTest, OneRobotIsThereAgainAfterARevival) {
    LaunchDecoy();
    hero->Kill();
    RunFor(1s);
    game().RevivePlayersAndContinueGame();
    // The game state and the hero's object are both awaited, as the robot can't be judged before
    // its owner is back.
    ASSERT_TRUE(RunUntil([&] { return game().gameState() == GameState::Started && hero->object().isActive(); }));
    RunFor(1s);

    EXPECT_EQ(Scenes::FindAll<ZKRobot>().size(), 1u);
    hero->GetInChildren<ZKWeapon>()->OnActionButtonDown();  // The lose view still covers the pad.
    EXPECT_TRUE(companion->isAttacking());
}

class ItemTest : public RangeTest {
protected:
    ItemTest() { Spawn(CharacterId::Tavro); }

    static Ref<InGameItemObject> Item(const std::string& id) {
        return LoadTemplate<InGameItemObject>("Items/Objects/" + id);
    }
};

TEST_F(ItemTest, HealthPacksHealTheLivingOnly) {
    const auto mate = SpawnHero(CharacterId::Dunmo, {3, 0, 0});
    // The mate is marked destroyed as well as emptied, so neither pack may lift its hp from 0.
    mate->SetIsDestroyed(true);
    mate->SetHp(0);
    hero->SetHp(1);

    Item("HealthPack")->Use();
    EXPECT_EQ(hero->hp(), 4);
    Item("HealthPackL")->Use();
    EXPECT_EQ(hero->hp(), hero->hpMax);
    EXPECT_EQ(mate->hp(), 0);
}

TEST_F(ItemTest, EachBoostItemGivesItsOwnBoost) {
    for (const PowerBoostType boost : EnumValues<PowerBoostType>()) {
        // Without this, a boost from an earlier round could still be there when the next one is
        // checked.
        hero->statusEffectController->ClearAll();
        Item(EnumName(boost))->Use();
        EXPECT_TRUE(hero->statusEffectController->HasEffectWithName(EnumName(boost))) << EnumName(boost);
    }
}

TEST_F(ItemTest, TheOrbitalStrikeClearsTheGroundButSparesTheHero) {
    const auto dummy = PlaceDummy({5, 0, 0});
    Item("OrbitalStrike")->Use();
    RunFor(0.5s);
    EXPECT_TRUE(dummy->isDestroyed());
    EXPECT_EQ(hero->hp(), hero->hpMax);
}

TEST_F(ItemTest, TheHelperDroidFightsForTheSquad) {
    const auto enemy = Place("Enemies/CodeBot", {0, kCenterHeight, 4})->Get<Entity>();
    Item("HelperDroid")->Use();
    // The reference turns false once the enemy is gone, so it has to be tested before isDestroyed
    // is read through it.
    EXPECT_TRUE(RunUntil([&] { return !enemy || enemy->isDestroyed(); }));
}

TEST_F(ItemTest, AHelperGoesBackToThePoolAsAnEnemy) {
    const auto item = Item("HelperDroid").As<InGameItem_SummonHelper>();
    item->helperTemplate = LoadTemplate("Enemies/CodeDroid");
    // The pool must exist before Use, so that the helper is a pooled instance which Recycle can
    // take back below.
    Pool::Create(item->helperTemplate);
    item->Use();
    const auto helper = item->helper()->Get<Entity>();
    RunFor(0.5s);
    EXPECT_EQ(helper->entityTag, EntityTag::Player);

    Pool::Recycle(helper->object());
    Step();
    EXPECT_EQ(helper->entityTag, EntityTag::Enemy);
    EXPECT_FALSE(helper->Get<BecomeHelper>());
}

}  // namespace
}  // namespace kova
