/*
 * Tests the two mercenaries, staff and hammer: their sidestep, their combos and tiredness, the
 * hammer's charged smash, and an animator that sleeps out of view. Some tests let the mercenary's
 * state machine choose, while others push it into a state with changeState and then wait with
 * RunUntilIn for the state that should follow. The mercenary, its state machine, and its weapon's
 * animator controller each hold part of the result, so the tests read all three. Settings such as
 * canEvade have to be made after the spawn and before the hero acts or the state is forced.
 */
#include "engine/render/Renderer.h"
#include "game/enemies/EnemyTest.h"
#include "game/enemies/mercenary/CodeMercenaryAnimators.h"
#include "game/enemies/mercenary/CodeMercenaryModels.h"
#include "game/enemies/mercenary/EnemyCodeMercenary_Hammer.h"
#include "game/enemies/mercenary/EnemyCodeMercenary_Staff.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/status/StatusEffectController.h"
#include "game/gadgets/gadgets/InvisibleRenderer.h"

namespace kova {
namespace {

class MercenaryTest : public EnemyTest {
public:
    const Vec3 post{0, 0, 4.5f};
    const Vec3 outOfSight{0, 0, -5};

    // Checks for a missing state machine first, so it may be called right after a spawn. It gives
    // false when the limit passes without the state being reached.
    template <class State>
    [[nodiscard]] bool RunUntilIn(EnemyCodeMercenary& mercenary, Duration limit = 10s) {
        return RunUntil([&] { return mercenary.stateMachine() && mercenary.stateMachine()->IsIn<State>(); }, limit);
    }

    /// One that has noticed the hero, and has not chosen its attack yet.
    Ref<EnemyCodeMercenary_Hammer> SpawnHammer(Vec3 place) {
        const auto hammer = Spawn<EnemyCodeMercenary_Hammer>("CodeMercenary_Hammer", place);
        // An EXPECT, since GoogleTest's fatal ASSERT can't be used in a function that returns a
        // value. The hammer is returned even if it never noticed the hero.
        EXPECT_TRUE(RunUntil([&] { return hammer->currentTarget == hero; }));
        return hammer;
    }

    // Only sets the hero's attacking flag, and no blow is dealt. The flag stays as it is until it
    // is set again, so a test that raises it should lower it.
    void SwingAtIt(bool swinging) { hero->playerCharacterController()->SetIsAttacking(swinging); }
};

class MercenaryKindTest : public MercenaryTest, public testing::WithParamInterface<const char*> {
public:
    const std::string kind = GetParam();
};

// A swing seen coming is sidestepped, and blows pass through it until it lands; then it strikes back.
TEST_P(MercenaryKindTest, SidestepsASwingAndLetsBlowsPassThrough) {
    const auto mercenary = Spawn<EnemyCodeMercenary>(kind, {0, 0, 2.6f});
    ASSERT_TRUE(RunUntil([&] { return mercenary->currentTarget == hero; }));
    const Vec3 before = mercenary->position();
    SwingAtIt(true);
    ASSERT_TRUE(RunUntil([&] { return mercenary->isEvading; }, 2s));
    // Lowered once the sidestep has begun, so that no swing is showing any more when the mercenary
    // lands.
    SwingAtIt(false);
    EXPECT_TRUE(mercenary->ShouldIgnoreDamageCollision(hero->object()));

    ASSERT_TRUE(RunUntil([&] { return !mercenary->isEvading; }, 2s));
    EXPECT_GT(Length(Flat(mercenary->position() - before)), 0.8f) << "It never moved aside.";
    // The cooldown outlives the sidestep, but the protection does not: blows count again as soon
    // as isEvading is false.
    EXPECT_TRUE(mercenary->evadeOnCooldown);
    EXPECT_FALSE(mercenary->ShouldIgnoreDamageCollision(hero->object()));
}

// Decided: its mind runs on while it is stunned, so a stunned mercenary that is hit still sets about attacking.
TEST_P(MercenaryKindTest, AStunnedMercenaryThatIsHitStillStartsAnAttack) {
    const auto mercenary = Spawn<EnemyCodeMercenary>(kind, {0, 0, 2});
    // Without this the mercenary could step out of the way and the blow might never land.
    mercenary->canEvade = false;
    RunFor(0.1s);
    mercenary->statusEffectController->AddStatusAilment(StatusAilmentType::Stun, 5);
    Strike(*mercenary);

    // The test runs for both kinds, so any of the three attack states will do: two belong to the
    // hammer and one to the staff.
    const auto attacks = [&] {
        const auto& mind = *mercenary->stateMachine();
        return mind.IsIn<EnemyCodeMercenaryState_Hammer_Attack>() ||
               mind.IsIn<EnemyCodeMercenaryState_Hammer_HammerSmash>() ||
               mind.IsIn<EnemyCodeMercenaryState_Staff_Attack>();
    };
    // The limit of 3 seconds lies inside the 5-second stun, so the attack must start while the
    // mercenary is still immobilized, as the next check confirms.
    EXPECT_TRUE(RunUntil(attacks, 3s));
    EXPECT_TRUE(mercenary->isImmobilize());
}

INSTANTIATE_TEST_SUITE_P(Shipped, MercenaryKindTest, testing::Values("CodeMercenary_Staff", "CodeMercenary_Hammer"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(MercenaryTest, AStaffTiresAfterThreeBlowsShowingItAndThenChasesOn) {
    movement().mass = 1000;
    const auto staff = Spawn<EnemyCodeMercenary_Staff>("CodeMercenary_Staff", {0, 0, 3});
    staff->canEvade = false;
    const auto combo = staff->weapon->animatorController;
    std::vector<int> blows;
    // The count has to be noted as each blow starts, because it is back at 0 by the time the staff
    // is tired.
    combo->AttackStateEnterEvent.Subscribe([&] { blows.push_back(combo->currentHitCount); });
    int tiredCalls = 0;
    staff->OnTired.Subscribe([&] { ++tiredCalls; });

    ASSERT_TRUE(RunUntilIn<EnemyCodeMercenaryState_Tired>(*staff));
    EXPECT_THAT(blows, testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(combo->currentHitCount, 0);
    EXPECT_EQ(tiredCalls, 1);
    EXPECT_EQ(staff->mainRenderer->material()->GetColor("_RimColor"), staff->tiredColor);

    ASSERT_TRUE(RunUntilIn<EnemyCodeMercenaryState_Seek>(*staff, 3s));
    // One spell of tiredness raises OnTired twice: the total is 1 after it sets in and 2 by the
    // time Seek begins. A subscriber therefore can't take the event as the start alone.
    EXPECT_EQ(tiredCalls, 2);
    ASSERT_TRUE(staff->invisible());
    // The staff is cloaked again by now, so its ordinary material is the one kept by
    // InvisibleRenderer. That is where a tint left behind would be found.
    const auto look = staff->GetInChildren<InvisibleRenderer>()->visibleMaterial;
    EXPECT_EQ(look->GetColor("_RimColor"), staff->initialRimColor) << "It shows itself again still tinted.";
    EXPECT_EQ(staff->currentTarget, hero) << "The pause after tiredness gave up the target.";
}

// Mended: the hammer used to keep its last combo's count, so the next combo tired before its first blow.
TEST_F(MercenaryTest, AHammerCountsEachComboFromItsFirstBlow) {
    movement().mass = 1000;
    const auto hammer = SpawnHammer({0, 0, 1.6f});
    hammer->canEvade = false;
    // Forced, so that the test doesn't depend on the hammer picking this attack over the smash.
    // The subscription below still comes before any time has run, so the first blow isn't missed.
    hammer->stateMachine()->changeState<EnemyCodeMercenaryState_Hammer_Attack>();
    const auto combo = hammer->weapon->animatorController;
    std::vector<int> blows;
    combo->AttackStateEnterEvent.Subscribe([&] { blows.push_back(combo->currentHitCount); });

    ASSERT_TRUE(RunUntilIn<EnemyCodeMercenaryState_Tired>(*hammer));
    EXPECT_EQ(combo->currentHitCount, 0);
    hammer->stateMachine()->changeState<EnemyCodeMercenaryState_Hammer_Attack>();
    // Long enough for a combo that thinks it is already spent to drop into Tired, which is what
    // this check would catch.
    RunFor(0.05s);
    EXPECT_TRUE(hammer->stateMachine()->IsIn<EnemyCodeMercenaryState_Hammer_Attack>()) << "It tired without a swing.";
    ASSERT_TRUE(RunUntilIn<EnemyCodeMercenaryState_Tired>(*hammer));
    // Two blows for each of the two combos. A count carried over would break the second 1, 2.
    EXPECT_THAT(blows, testing::ElementsAre(1, 2, 1, 2));
}

// The charge is shown on the floor, the smash lands ahead, and it cannot sidestep meanwhile.
TEST_F(MercenaryTest, AHammerSmashIsChargedInPlainSightThenHurtsAhead) {
    const auto hammer = SpawnHammer({0, 0, 3});
    const auto weapon = hammer->weapon;
    hammer->stateMachine()->changeState<EnemyCodeMercenaryState_Hammer_HammerSmash>();
    RunFor(0.5s);
    EXPECT_TRUE(weapon->isHammerSmashStandbying());
    EXPECT_FALSE(hammer->canEvade);
    EXPECT_TRUE(hammer->GetInChildren<CodeMercenaryModel_Hammer>()->hammerSmashAimIndicator->isActive());
    // The dash force grows with the charge, so half a second in it must be above its minimum,
    // while the hero is still unhurt.
    EXPECT_GT(weapon->currentDashForce(), weapon->dashForceMin);
    EXPECT_EQ(hero->hp(), kHeroHp);

    EXPECT_TRUE(HeroGetsHurt(3s));
    ASSERT_TRUE(RunUntilIn<EnemyCodeMercenaryState_Tired>(*hammer, 3s));
    // The ban on sidestepping lasts only for the smash and is lifted by the time the hammer is
    // tired.
    EXPECT_TRUE(hammer->canEvade);
    EXPECT_FALSE(weapon->isHammerSmashStandbying());
}

// Mended: a smash used to leave any mercenary free to sidestep, whatever its template said.
TEST_F(MercenaryTest, ASmashLeavesAMercenaryThatMayNotSidestepUnableToSidestep) {
    const auto hammer = SpawnHammer({0, 0, 3});
    // Set before the smash begins, because the smash has to put back the value it found: true
    // returns to true, as in the test above, and false must stay false.
    hammer->canEvade = false;
    hammer->stateMachine()->changeState<EnemyCodeMercenaryState_Hammer_HammerSmash>();
    ASSERT_TRUE(RunUntilIn<EnemyCodeMercenaryState_Tired>(*hammer, 4s));
    EXPECT_FALSE(hammer->canEvade);
}

TEST_F(MercenaryTest, AHitDuringTheChargeBreaksItOffAndItChoosesAgain) {
    const auto hammer = SpawnHammer({0, 0, 3});
    hammer->stateMachine()->changeState<EnemyCodeMercenaryState_Hammer_HammerSmash>();
    RunFor(0.3s);
    Strike(*hammer);
    RunFor(0.05s);
    EXPECT_FALSE(hammer->weapon->isHammerSmashStandbying());
    EXPECT_FALSE(hammer->GetInChildren<CodeMercenaryModel_Hammer>()->hammerSmashAimIndicator->isActive());

    // Besides leaving the state within a second, it must not have hurt the hero, so the broken
    // charge doesn't turn into a smash.
    EXPECT_TRUE(
        RunUntil([&] { return !hammer->stateMachine()->IsIn<EnemyCodeMercenaryState_Hammer_HammerSmash>(); }, 1s));
    EXPECT_EQ(hero->hp(), kHeroHp);
}

// Its animator is switched off while it is out of view; what it was told meanwhile must still be there when it shows.
TEST_F(MercenaryTest, AnAnimatorSwitchedOffOutOfViewKeepsWhatItWasToldMeanwhile) {
    // Four times outOfSight is z -20, which is 24.5 units from the post.
    MoveHero(outOfSight * 4.f);
    const auto hammer = Spawn<EnemyCodeMercenary_Hammer>("CodeMercenary_Hammer", post);
    RunFor(0.2s);
    const auto controller = hammer->weapon->animatorController;
    const auto animator = controller->animator;
    // The test rests on this: with a live animator the values below would show nothing about what
    // is kept while it is off.
    ASSERT_FALSE(animator->isLive()) << "It is in view.";
    // Leaves a cancel waiting on purpose. HammerSmash_Standby, called after it, has to clear it
    // even though the animator isn't running.
    controller->HammerSmash_Cancel();

    controller->ToggleAlertState(true);
    controller->HammerSmash_Standby();
    RunFor(0.4s);
    EXPECT_FLOAT_EQ(animator->GetFloat(AnimatorController_CodeMercenary::AnimParam_AlertLevel), 1);
    EXPECT_FALSE(animator->GetBool(AnimatorController_CodeMercenary_Hammer::AnimParam_HammerSmash_Cancel))
        << "A cancel left from before would break off the next charge at once.";

    // Coming back into view should be enough to start the charge animation, as no order is
    // repeated here.
    MoveHero(kZero);
    EXPECT_TRUE(RunUntil([&] { return controller->IsPlayingHammerSmash(); }, 1s)) << "The charge never showed.";
}

TEST_F(MercenaryTest, ASidestepOrderedByAScriptGoesTheWayItIsTold) {
    const auto staff = Spawn<EnemyCodeMercenary_Staff>("CodeMercenary_Staff", {0, 0, 6}, 90);
    // Twice outOfSight is z -10, which keeps the hero away so that the script's call is the only
    // cause of the sidestep.
    MoveHero(outOfSight * 2.f);
    RunFor(0.5s);
    const Vec3 before = staff->position();
    staff->StartEvade(false, true);
    RunFor(0.3s);
    // The mercenary was spawned with a turn of 90, so the sidestep is measured along x: it must
    // end more than 0.3 towards the negative side.
    EXPECT_LT(staff->position().x, before.x - 0.3f);
}

}  // namespace
}  // namespace kova
