/*
 * Runs staged fights between one boss and the hero, frame by frame, and checks what came of them.
 * Each test wakes the boss from his template, then waits for his state machine to enter or leave a
 * state, under a time limit, so that a wait that never ends fails instead of hanging. Tests that
 * aren't about the bubble mostly clear hasBarrier, or he would raise it first. Where a test needs
 * a certain blow, it changes his state or calls the animation event itself, and doesn't leave the
 * choice to him.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scenes.h"
#include "game/bosses/vulk/AnimationController_Vulk.h"
#include "game/bosses/vulk/EnemyBoss_Vulk.h"
#include "game/bosses/vulk/EnemyBoss_VulkStates.h"
#include "game/enemies/EnemyTest.h"
#include "game/entities/status/StatusEffect.h"
#include "game/entities/status/StatusEffectController.h"
#include "game/gadgets/gadgets/Barrier.h"
#include "game/level/hazards/Explosions.h"

namespace kova {
namespace {

class VulkTest : public EnemyTest {
public:
    /// Awake, ten units north of the hero and facing him.
    Ref<EnemyBoss_Vulk> WakeVulk(Vec3 place = {0, 0, 10}) {
        const auto original = LoadTemplate<EnemyBoss_Vulk>("Bosses/Vulk");
        const Ref<EnemyBoss_Vulk> vulk =
            Pool::Spawn(original, place + original->spawnPositionOffset(), Euler(0, kFacingSouth, 0));
        vulk->SetEnabled(true);
        // The helpers below use the state machine without a null check, so no test may go on
        // before it exists. An ASSERT can't stand here, because it returns nothing and this
        // function returns a value.
        EXPECT_TRUE(RunUntil([&] { return vulk->stateMachine() != nullptr; }));
        return vulk;
    }

    template <class State>
    [[nodiscard]] bool RunUntilIn(EnemyBoss_Vulk& vulk, Duration limit = 10s) {
        return RunUntil([&] { return vulk.stateMachine()->IsIn<State>(); }, limit);
    }

    // Also true if he was never in State. A test must first see him enter it, or put him there
    // with changeState, for the answer to mean that the state ended.
    template <class State>
    [[nodiscard]] bool RunUntilOutOf(EnemyBoss_Vulk& vulk, Duration limit = 10s) {
        return RunUntil([&] { return !vulk.stateMachine()->IsIn<State>(); }, limit);
    }

    /// Beats the bubble down, as the hero's blows would.
    static void BreakBarrier(EnemyBoss_Vulk& vulk) {
        while (!vulk.barrier->isDestroyed()) vulk.barrier->ApplyDamage({vulk.barrier->hpMax, vulk.position(), {}});
    }
};

// Each state that waits for his animator ends: the graph has every name and tag they wait for, and each clip calls the
// events the fight needs.
TEST_F(VulkTest, EveryWaitForHisAnimatorEnds) {
    const auto vulk = WakeVulk();
    ASSERT_TRUE(RunUntilIn<EnemyBoss_Vulk_ActivateBarrier>(*vulk, 3s))
        << "The bubble starts down, so it goes up first.";
    ASSERT_TRUE(RunUntilOutOf<EnemyBoss_Vulk_ActivateBarrier>(*vulk, 4s));
    EXPECT_TRUE(vulk->IsBarrierActivated());
    BreakBarrier(*vulk);

    // He was spawned at z 10, so this puts the hero about 2.5 units from that spot, near enough
    // for the slam. Before the dash below he goes to z 2, about 8 units off.
    MoveHero({0, 0, 7.5f});
    vulk->stateMachine()->changeState<EnemyBoss_Vulk_SlamAttack>();
    // Read before any frame of the slam has run, so that any loss counts as the slam's work.
    const int hp = hero->hp();
    ASSERT_TRUE(RunUntilOutOf<EnemyBoss_Vulk_SlamAttack>(*vulk, 8s));
    EXPECT_LT(hero->hp(), hp) << "A slam next to him lands.";

    MoveHero({0, 0, 2});
    const auto dash = vulk->stateMachine()->changeState<EnemyBoss_Vulk_DashAttack>();
    ASSERT_TRUE(dash);
    // The flag is waited for and not read at once, as the dash may begin some frames into the
    // state. When the state ends it must be down again.
    EXPECT_TRUE(RunUntil([&] { return vulk->isDashing; }, 3s));
    ASSERT_TRUE(RunUntilOutOf<EnemyBoss_Vulk_DashAttack>(*vulk, 6s));
    EXPECT_FALSE(vulk->isDashing);

    // Setting hp directly spares the blows needed to get here. Those would add up to more than a
    // tenth of hpMax, and he would want his bubble back before turning berserk.
    vulk->SetHp(RoundToInt(vulk->hpMax * vulk->hpPercentLeftToTurnBerserk));
    ASSERT_TRUE(RunUntilIn<EnemyBoss_Vulk_TurnBerserk>(*vulk, 2s));
    ASSERT_TRUE(RunUntilOutOf<EnemyBoss_Vulk_TurnBerserk>(*vulk, 5s));
    EXPECT_TRUE(vulk->isBerserk);
    EXPECT_EQ(vulk->attackMultiplier, vulk->berserkAttackMultiplier);
    EXPECT_FALSE(vulk->ShouldActivateBarrier()) << "Berserk, he never raises it again.";
    EXPECT_TRUE(vulk->mainRenderer->sharedMaterials() == vulk->materials_BerserkForm) << "He looks it.";
}

// Close by he always slams; farther off, within the reach of his charge, both blows come.
TEST_F(VulkTest, HisChoiceOfBlowFollowsTheHerosDistance) {
    struct Case {
        float distance;
        bool slams, dashes;
    };
    // He stands at z 10, so a distance of 3 puts the hero at z 7 and a distance of 8 at z 2.
    const auto vulk = WakeVulk();
    vulk->hasBarrier = false;
    for (const Case& each : {Case{3, true, false}, Case{8, true, true}}) {
        MoveHero({0, 0, 10 - each.distance});
        bool slammed = false, dashed = false;
        // One decision shows only one blow, so it is repeated and the results gathered. If both
        // blows were equally likely, 24 rounds would miss one of them about once in eight million
        // runs.
        for (int i = 0; i < 24; ++i) {
            // Going back to the decision at once breaks off the blow just chosen, before a dash
            // can carry him off and change the distance under test.
            vulk->stateMachine()->changeState<EnemyBoss_Vulk_AttackDecision>();
            ASSERT_TRUE(RunUntilOutOf<EnemyBoss_Vulk_AttackDecision>(*vulk, 1s));
            slammed |= vulk->stateMachine()->IsIn<EnemyBoss_Vulk_SlamAttack>();
            dashed |= vulk->stateMachine()->IsIn<EnemyBoss_Vulk_DashAttack>();
        }
        EXPECT_EQ(slammed, each.slams) << each.distance << " units off";
        EXPECT_EQ(dashed, each.dashes) << each.distance << " units off";
    }
}

// A hero who steps into reach as the chase begins is still chased for its first second.
TEST_F(VulkTest, ChasesForASecondAtLeast) {
    // From 18 units he is out of reach of both blows, so he has to chase. The hero then steps to
    // within 4 units of where he was spawned.
    const auto vulk = WakeVulk({0, 0, 18});
    vulk->hasBarrier = false;
    ASSERT_TRUE(RunUntilIn<EnemyBoss_Vulk_PursueTarget>(*vulk, 3s));
    MoveHero({0, 0, 14});
    // Still inside the first second. The wait that follows allows one more, so he must strike by
    // 1.8 seconds after the hero's step.
    RunFor(0.8s);
    EXPECT_TRUE(vulk->stateMachine()->IsIn<EnemyBoss_Vulk_PursueTarget>());
    EXPECT_TRUE(RunUntilOutOf<EnemyBoss_Vulk_PursueTarget>(*vulk, 1s)) << "Then he strikes.";
}

// His chase was tuned at 60 frames a second; a phone that draws 30 sees him walk as fast, not twice as fast.
TEST_F(VulkTest, ChasesAtTheSamePaceAtAnyFrameRate) {
    std::vector<float> paces;
    float tuned = 0;
    for (const double frame : {1.0 / 60, 1.0 / 30}) {
        // Set before he wakes, so that his whole life runs at this frame length.
        frameTime = frame;
        const auto vulk = WakeVulk({0, 0, 18});
        vulk->hasBarrier = false;
        ASSERT_TRUE(RunUntilIn<EnemyBoss_Vulk_PursueTarget>(*vulk, 3s));
        // Lets him get up to his walking pace before the measuring starts.
        RunFor(0.2s);
        const Vec3 from = vulk->position();
        RunFor(0.5s);
        // Had he stopped to strike within the half second, the distance would give too low a pace.
        ASSERT_TRUE(vulk->stateMachine()->IsIn<EnemyBoss_Vulk_PursueTarget>());
        paces.push_back(Distance(vulk->position(), from) / 0.5f);
        // The expected pace is what walkAccel gives in one frame at 60 a second: an acceleration
        // of 120 with a multiplier of 1 would make 2 units a second.
        tuned = vulk->walkAccel * vulk->speedMultiplier / 60;
        // The first boss has to be gone before the second wakes on the same spot, or they could
        // hinder each other.
        vulk->object().Destroy();
        Step();
    }
    EXPECT_NEAR(paces[0], tuned, 0.1f * tuned);
    EXPECT_NEAR(paces[1], paces[0], 0.05f * paces[0]) << "At 30 frames a second.";
}

// Damage is counted against the bubble only while it is down. Either of two things brings it back:
// more than a tenth of hpMax lost, or barrierRegenerateDuration gone by since it broke.
TEST_F(VulkTest, TheBubbleStopsEveryHitAndComesBackAfterTooManyOrTooLong) {
    const auto vulk = WakeVulk();
    ASSERT_TRUE(RunUntil([&] { return vulk->IsBarrierActivated(); }, 4s));
    Strike(*vulk, 5);
    EXPECT_EQ(vulk->hp(), vulk->hpMax);
    EXPECT_EQ(vulk->receivedDamageWhenBarrierDestroyed, 0);

    BreakBarrier(*vulk);
    EXPECT_FALSE(vulk->IsBarrierActivated());
    // The division drops the remainder, yet one more point always passes a true tenth: with 255 hp
    // the first blow is 25, and 26 is more than 25.5.
    const int tenth = vulk->hpMax / 10;
    Strike(*vulk, tenth);
    EXPECT_FALSE(vulk->ShouldActivateBarrier()) << "Exactly a tenth is not more than a tenth.";
    RunFor(0.2s);
    Strike(*vulk, 1);
    EXPECT_TRUE(vulk->ShouldActivateBarrier());

    // With the count back at zero, only the elapsed time can make the answer true. The break is
    // set a tenth of a second further back than the wait lasts.
    vulk->receivedDamageWhenBarrierDestroyed = 0;
    vulk->lastBarrierBreakTime = Time::now() - vulk->barrierRegenerateDuration - 0.1;
    EXPECT_TRUE(vulk->ShouldActivateBarrier()) << "Its time is up.";
}

TEST_F(VulkTest, BerserkSlamsBlastTwiceAsHard) {
    const auto vulk = WakeVulk({0, 0, 18});
    vulk->hasBarrier = false;
    vulk->SetHp(RoundToInt(vulk->hpMax * vulk->hpPercentLeftToTurnBerserk));
    ASSERT_TRUE(RunUntilIn<EnemyBoss_Vulk_TurnBerserk>(*vulk, 3s));
    ASSERT_TRUE(RunUntilOutOf<EnemyBoss_Vulk_TurnBerserk>(*vulk, 5s));

    // Stands in for the slam clip reaching the ground, so the blast appears without the whole
    // attack being played.
    vulk->animationController->OnSlamHitGround();
    const Ref<ExplosionObject> blast = Scenes::Find<ExplosionObject>();
    ASSERT_TRUE(blast);
    // The berserk template carries a damage of its own, and that is doubled: 30 there must come
    // out as 60 here.
    EXPECT_EQ(blast->explosionDamage, 2 * vulk->slamAttackEffectTemplate_Berserk->explosionDamage);
    EXPECT_EQ(blast->ownerEntity, vulk);
    EXPECT_FALSE(blast->shouldDamageOwnerEntity);
}

// The blast reaches only the lit circle; the wave runs on down the lane, past it.
TEST_F(VulkTest, ASlamsWaveRunsDownTheLaneBeyondTheBlast) {
    const auto vulk = WakeVulk({0, 0, 7});
    vulk->hasBarrier = false;
    vulk->animationController->OnSlamHitGround();
    // The wave needs time to cover the seven units, so the hurt is waited for.
    EXPECT_TRUE(HeroGetsHurt(2s)) << "Seven units ahead, outside the circle.";
}

// The end of one stun must not free him while a paralysis holds him.
TEST_F(VulkTest, OnlyTheLastImmobilisingEffectGivesHisPaceBack) {
    // No frame runs between the steps below, so the multiplier must be right as soon as an effect
    // is added or removed.
    const auto vulk = WakeVulk();
    StatusEffectController& effects = *vulk->statusEffectController;
    effects.AddStatusAilment(StatusAilmentType::Paralyze, 10.f);
    const Ref<StatusEffect> stun = effects.AddStatusAilment(StatusAilmentType::Stun, 10.f);
    EXPECT_EQ(vulk->speedMultiplier, vulk->paralyzedSpeedMultiplier);

    effects.Remove(stun);
    EXPECT_EQ(vulk->speedMultiplier, vulk->paralyzedSpeedMultiplier);
    effects.RemoveEffect<StatusEffect_Paralyze>();
    EXPECT_EQ(vulk->speedMultiplier, 1);
}

TEST_F(VulkTest, StandsStillForASecondAfterTheSquadIsRevived) {
    const auto vulk = WakeVulk({0, 0, 18});
    vulk->hasBarrier = false;
    ASSERT_TRUE(RunUntilIn<EnemyBoss_Vulk_PursueTarget>(*vulk, 3s));
    // Raised by hand, as if the squad had just been revived. His place is noted right after, in
    // the middle of a chase.
    game().GameReContinuedAndStartedEvent();
    const Vec3 place = vulk->position();
    RunFor(0.9s);
    EXPECT_THAT(vulk->position(), IsNear(place, 0.01f));
    // Brings the time to 1.5 seconds, so about half a second of walking is left to cover more than
    // 0.2 units.
    RunFor(0.6s);
    EXPECT_GT(Distance(vulk->position(), place), 0.2f) << "Then he goes on after the hero.";
}

TEST_F(VulkTest, DiesWhereHeFallsAndStops) {
    const auto vulk = WakeVulk();
    // Strikes no blow if the bubble is already down. Clearing hasBarrier then keeps him from
    // raising it, so that the full blow reaches his hp.
    BreakBarrier(*vulk);
    vulk->hasBarrier = false;
    Strike(*vulk, vulk->hpMax);
    ASSERT_TRUE(vulk->isDestroyed());
    EXPECT_TRUE(vulk->object().isActive()) << "He stays for the scene that follows.";
    EXPECT_FALSE(vulk->canHit());
    const Vec3 place = vulk->position();
    RunFor(2s);
    EXPECT_THAT(vulk->position(), IsNear(place, 0.01f));
    EXPECT_EQ(vulk->animationController->animator->CurrentState().name, AnimationController_Vulk::AnimState_Defeated);
}

}  // namespace
}  // namespace kova
