/*
 * Runs the boss from his template in a simulated scene and checks how he fights, opens himself to
 * blows, powers up and falls. Most tests wake him through the fixture, push his state machine into
 * a chosen state and run the clock until a condition holds or a limit expires. Some call an
 * animation callback directly, so that the outcome doesn't depend on a clip. Blows go through a
 * helper that asks him first whether he ignores them, and `ignoreDamageCollision` is what the
 * tests read as his guard. The time scale is global, so tests that start his leap also check that
 * it returns to 1.
 */
#include "engine/scene/Pool.h"
#include "engine/scene/Scenes.h"
#include "game/bosses/grax/AnimatorController_Grax.h"
#include "game/bosses/grax/Enemy_Grax_BossMode.h"
#include "game/bosses/grax/Enemy_Grax_PathFollowerMode.h"
#include "game/bosses/grax/Enemy_Grax_States.h"
#include "game/bosses/grax/EntityModel_Grax.h"
#include "game/bosses/grax/Weapon_GraxCombatSuit.h"
#include "game/enemies/EnemyTest.h"
#include "game/entities/status/StatusEffect.h"
#include "game/entities/status/StatusEffectController.h"
#include "game/gadgets/projectiles/Projectile.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"
#include "game/level/hazards/Explosions.h"

namespace kova {
namespace {

class GraxTest : public EnemyTest {
public:
    /// Awake, eight units north of the hero and facing him.
    Ref<Enemy_Grax_BossMode> WakeGrax(Vec3 place = {0, 0, 8}) {
        const auto original = LoadTemplate<Enemy_Grax_BossMode>("Bosses/Grax");
        const Ref<Enemy_Grax_BossMode> grax =
            Pool::Spawn(original, place + original->spawnPositionOffset(), Euler(0, kFacingSouth, 0));
        grax->SetEnabled(true);
        // Callers use the state machine and rely on the target right away, so both have to be
        // there before he is handed out. It is an EXPECT because a fatal assertion can't be used
        // in a function that returns a value.
        EXPECT_TRUE(RunUntil([&] { return grax->stateMachine() && grax->currentTarget == hero; }, 3s));
        return grax;
    }

    template <class State>
    [[nodiscard]] bool RunUntilIn(Enemy_Grax_BossMode& grax, Duration limit = 10s) {
        // False means that the limit ran out, which a test can also use to show that he stays out
        // of a state for that long.
        return RunUntil([&] { return grax.stateMachine()->IsIn<State>(); }, limit);
    }

    template <class State>
    [[nodiscard]] bool RunUntilOutOf(Enemy_Grax_BossMode& grax, Duration limit = 10s) {
        // This also holds if he wasn't in the state to begin with, so a caller should know that he
        // is in it before relying on the result.
        return RunUntil([&] { return !grax.stateMachine()->IsIn<State>(); }, limit);
    }

    /// A blow from the hero, as every hit source deals one: it passes through him while he ignores such blows.
    void Hit(Enemy_Grax_BossMode& grax, int amount = 2) {
        // The blow takes one path or the other: when it passes, the return skips the strike and he
        // is only told who missed.
        if (grax.ShouldIgnoreDamageCollision(&hero->object())) return grax.OnDamagePassedBy(hero);
        Strike(grax, amount);
    }

    /// The pins in flight, newest last.
    static std::vector<Ref<Projectile>> Pins() {
        std::vector<Ref<Projectile>> pins;
        for (const Ref<Projectile>& shot : Scenes::FindAll<Projectile>()) {
            // Pins are told from other projectiles by their object's name alone, so renaming their
            // template would make this list empty.
            if (shot->object().name().starts_with("Pin")) pins.push_back(shot);
        }
        return pins;
    }
};

// No phase of his waits for good: each ends with his animator on screen, and each also ends with it frozen off screen,
// where no clip's event or state change ever comes.
struct StateCase {
    // Names the case in failure messages, as one test runs them all.
    const char* name;
    std::function<void(AnyAIStateMachine&)> enter;
    std::function<bool(AnyAIStateMachine&)> isIn;
    // With the animator on, a state marked so must end by its clip, within a limit taken from
    // `kGraxClipPatience`; the others get the general limit.
    bool waitsForClip = false;
    // A pointer to the member, so the duration is read from the living boss and follows changes to
    // his template. Null adds nothing to the limit.
    float Enemy_Grax_BossMode::* opening = nullptr;  ///< What follows the clip, before the state ends.
};

template <class State>
StateCase Of(const char* name, bool waitsForClip = false, float Enemy_Grax_BossMode::* opening = nullptr) {
    // The state's type is fixed inside two lambdas that capture nothing, which lets cases for
    // unrelated state classes share one vector.
    return {name, [](AnyAIStateMachine& m) { m.changeState<State>(); },
            [](AnyAIStateMachine& m) { return m.IsIn<State>(); }, waitsForClip, opening};
}

TEST_F(GraxTest, EveryStateEndsAlsoWithHisAnimatorFrozen) {
    using Case = StateCase;
    const std::vector<Case> cases = {
        Of<Enemy_Grax_State_Standby>("Standby"),
        Of<Enemy_Grax_State_PreAttack>("PreAttack"),
        Of<Enemy_Grax_State_ThrowPinsLinear>("ThrowPinsLinear"),
        Of<Enemy_Grax_State_ThrowPinsRadial>("ThrowPinsRadial", true,
                                             &Enemy_Grax_BossMode::throwPinsRadialCooldownDuration),
        Of<Enemy_Grax_State_PlasmaSlashBeam>("PlasmaSlashBeam", true, &Enemy_Grax_BossMode::slashBeamCooldownDuration),
        Of<Enemy_Grax_State_MeleeAttack>("MeleeAttack", true, &Enemy_Grax_BossMode::meleeAttackCooldownDuration),
        Of<Enemy_Grax_State_Evade>("Evade", true),
        Of<Enemy_Grax_State_PowerUp>("PowerUp"),
    };
    const auto grax = WakeGrax({0, 0, 4});
    for (const bool frozen : {false, true}) {
        // Disabling the animator stands for his being off screen: states that wait for a clip must
        // then end by their own time limit.
        grax->animationController->animator->SetEnabled(!frozen);
        for (const Case& each : cases) {
            // On screen his clips must end each wait for them before he would stop waiting, and then his opening.
            const bool onClips = !frozen && each.waitsForClip;
            const float opening = each.opening ? (*grax).*each.opening : 0;
            // On screen the limit is 95 % of his patience plus the opening, so a state that ended
            // only because he gave up waiting would come too late. Otherwise it is seven seconds
            // plus the opening.
            const Duration limit = onClips ? Duration(kGraxClipPatience * 0.95 + opening) : Duration(7 + opening);
            // Every case enters from the hurt state, so it doesn't matter which state the case
            // before led him into.
            grax->stateMachine()->changeState<Enemy_Grax_State_Hurt>();
            each.enter(*grax->stateMachine());
            // Without this check, a change that didn't take effect would let the wait below
            // succeed at once.
            ASSERT_TRUE(each.isIn(*grax->stateMachine())) << each.name;
            EXPECT_TRUE(RunUntil([&] { return !each.isIn(*grax->stateMachine()); }, limit))
                << each.name << (frozen ? ", frozen" : ", on screen");
        }
    }
}

// The clips call what his fight waits for: the fan, the beam, the leap's landing and the next hit of the combo.
TEST_F(GraxTest, HisClipsRaiseTheEventsHisFightWaitsFor) {
    const auto grax = WakeGrax({0, 0, 4});
    const auto count = [&] { return int(Pins().size()); };

    grax->stateMachine()->changeState<Enemy_Grax_State_ThrowPinsRadial>();
    // The count must match exactly at some moment, so the whole fan has to be in flight together.
    ASSERT_TRUE(RunUntil([&] { return count() == grax->throwPinsRadialProjectileCount; }, 2s));

    grax->ActivatePowerUp();
    grax->stateMachine()->changeState<Enemy_Grax_State_PlasmaSlashBeam>();
    const auto beam = grax->slashBeamWeapon;
    // A shot in the last tenth of a second counts as fired now, while an older firing time doesn't
    // satisfy the wait.
    ASSERT_TRUE(RunUntil([&] { return beam->lastFiringTime() > Time::now() - 0.1; }, 2s));
    EXPECT_TRUE(RunUntilOutOf<Enemy_Grax_State_PlasmaSlashBeam>(*grax, Duration(grax->slashBeamCooldownDuration + 0.5)))
        << "It ends in a telegraphed combo.";
    EXPECT_TRUE(grax->stateMachine()->IsIn<Enemy_Grax_State_PreAttack>());

    MoveHero({0, 0, 2});
    grax->stateMachine()->changeState<Enemy_Grax_State_MeleeAttack>();
    int hitsSeen = 0;
    // The condition also records: it is evaluated again and again until a blast exists, and notes
    // on the way how far the combo got.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (grax->animationController->IsAttacking()) {
                // The maximum keeps the furthest hit seen: 1 for any attack, 3 once the third clip
                // plays. A combo that stopped early would leave it at 1.
                hitsSeen = std::max(
                    hitsSeen,
                    grax->animationController->animator->CurrentState().name == AnimatorId("ComboAttack3") ? 3 : 1);
            }
            return Scenes::Find<ExplosionObject>() != nullptr;
        },
        4s));
    EXPECT_EQ(hitsSeen, 3) << "Each hit asks for the next, and the last one lands in a blast.";
}

TEST_F(GraxTest, BlowsPassThroughHimExceptInTheOpeningAfterAnAttack) {
    const auto grax = WakeGrax();
    ASSERT_TRUE(grax->stateMachine()->IsIn<Enemy_Grax_State_Standby>());
    const Ref<SceneObject> opening = grax->openingIndicator;
    ASSERT_TRUE(opening);
    EXPECT_FALSE(opening->isActive()) << "His stand-by is no opening, and shows none.";
    Hit(*grax);
    EXPECT_EQ(grax->hp(), grax->hpMax);
    EXPECT_TRUE(grax->stateMachine()->IsIn<Enemy_Grax_State_Evade>()) << "A miss makes him leap back";
    EXPECT_EQ(Time::scale(), grax->evadeSlowDownTimeScale) << "in slow motion";
    ASSERT_TRUE(RunUntilOutOf<Enemy_Grax_State_Evade>(*grax, 2s));
    // Either answer is accepted, since the test doesn't control which of the two he chooses.
    EXPECT_TRUE(grax->stateMachine()->IsIn<Enemy_Grax_State_MeleeAttack>() ||
                grax->stateMachine()->IsIn<Enemy_Grax_State_ThrowPinsRadial>())
        << "and strike back at once.";
    // The leap slowed the whole game, so leaving it has to restore the scale, not just his own
    // speed.
    EXPECT_EQ(Time::scale(), 1);

    MoveHero({0, 0, 6});
    grax->stateMachine()->changeState<Enemy_Grax_State_MeleeAttack>();
    ASSERT_TRUE(RunUntil([&] { return grax->animationController->IsAttacking(); }, 1s));
    Hit(*grax);
    EXPECT_TRUE(grax->stateMachine()->IsIn<Enemy_Grax_State_MeleeAttack>()) << "A blow during his combo only passes.";
    EXPECT_EQ(grax->hp(), grax->hpMax);
    EXPECT_FALSE(opening->isActive());

    // The fall of this flag marks the start of the opening; from here on `Hit` strikes him instead
    // of passing through.
    ASSERT_TRUE(RunUntil([&] { return !grax->ignoreDamageCollision; }, 4s)) << "The combo's opening comes.";
    // The mark may follow the flag a frame later, so it gets one step before it is checked.
    Step();
    EXPECT_TRUE(opening->isActive()) << "and is marked round his feet";
    Hit(*grax);
    // The two earlier blows passed through, so he is still at full health and loses just the
    // helper's default of 2.
    EXPECT_EQ(grax->hp(), grax->hpMax - 2);
    EXPECT_TRUE(grax->stateMachine()->IsIn<Enemy_Grax_State_Hurt>());
    Step();
    EXPECT_FALSE(opening->isActive()) << "A blow that counts ends the opening, and its mark goes at once: a throw made "
                                         "during the short hurt would land after it and pass through him.";
    bool isMarkedAgain = false;
    const auto standsBy = [&] {
        // The flag gathers every reading on the way to stand-by; checking only at the end would
        // miss a mark that flashed for a single frame.
        isMarkedAgain |= opening->isActive();
        return grax->stateMachine()->IsIn<Enemy_Grax_State_Standby>();
    };
    EXPECT_TRUE(RunUntil(standsBy, 1s)) << "Once the hurt is over he stands by again.";
    EXPECT_FALSE(isMarkedAgain) << "The mark doesn't come back for the frame between his hurt and his stand-by.";
    Step();
    EXPECT_FALSE(opening->isActive()) << "and the mark goes with the opening";
}

// After each kind of attack his ring goes out a yoyo's flight before he closes up, so that a throw made while it still
// shows lands before he shimmers again.
TEST_F(GraxTest, HisRingGoesOutInTimeForAThrowMadeWhileItShows) {
    const auto grax = WakeGrax({0, 0, 6});
    const Ref<SceneObject> ring = grax->openingIndicator;
    // The lead has to be well above the 0.05 s tolerance used below, or a ring that went out
    // together with the opening could pass.
    ASSERT_GT(grax->openingIndicatorLead, 0.2f);
    const std::vector<StateCase> attacks = {
        Of<Enemy_Grax_State_ThrowPinsLinear>("ThrowPinsLinear"),
        Of<Enemy_Grax_State_ThrowPinsRadial>("ThrowPinsRadial"),
        Of<Enemy_Grax_State_MeleeAttack>("MeleeAttack"),
    };
    for (const StateCase& attack : attacks) {
        SCOPED_TRACE(attack.name);
        // He moves about while attacking, so the hero is put back to the same place before each
        // attack.
        MoveHero({0, 0, 0});
        attack.enter(*grax->stateMachine());
        // Waiting for the ring to show first matters: it is dark before the attack, so the wait
        // for it to go out would otherwise be over at once.
        ASSERT_TRUE(RunUntil([&] { return ring->isActive(); }, 5s));
        ASSERT_TRUE(RunUntil([&] { return !ring->isActive(); }, 4s));
        const double ringOut = Time::now();
        EXPECT_FALSE(grax->ignoreDamageCollision) << "The ring went out with his guard.";
        ASSERT_TRUE(RunUntil([&] { return grax->ignoreDamageCollision; }, 1s));
        // Measures from the ring going out to the guard coming back. With a lead of 0.4 s, for
        // instance, the guard must return between 0.35 and 0.45 s later.
        EXPECT_NEAR(Time::now() - ringOut, grax->openingIndicatorLead, 0.05);
    }
}

// Within eight units he throws now and then; farther off he always closes in with his blades.
TEST_F(GraxTest, HisChoiceOfAttackFollowsTheHerosDistance) {
    struct Case {
        float distance;
        bool throws;
    };
    const auto grax = WakeGrax({0, 0, 10});
    for (const Case& each : {Case{4, true}, Case{9, false}}) {
        // He stands at z = 10, so a distance of 4 puts the hero at z = 6 and a distance of 9 puts
        // him at z = 1.
        MoveHero({0, 0, 10 - each.distance});
        bool threw = false, struck = false;
        // One draw can't show that both kinds of attack occur, so the choice is repeated. No time
        // runs inside the loop, which keeps the distance as set.
        for (int i = 0; i < 24; ++i) {
            grax->stateMachine()->changeState<Enemy_Grax_State_AttackDecision>();
            // The decision picks an attack and passes on to the telegraph within the same call, so
            // the choice can be read without a step.
            ASSERT_TRUE(grax->stateMachine()->IsIn<Enemy_Grax_State_PreAttack>());
            const AIStateType chosen = *grax->selectedAttackStateType();
            struck |= chosen.exact.get() == typeid(Enemy_Grax_State_MeleeAttack);
            // Anything that isn't the melee attack counts as a throw, so a new kind of attack
            // would be counted here as well.
            threw |= chosen.exact.get() != typeid(Enemy_Grax_State_MeleeAttack);
            grax->stateMachine()->changeState<Enemy_Grax_State_Standby>();
        }
        EXPECT_TRUE(struck) << each.distance << " units off";
        // Near, at least one draw must be a throw; far, not one of the twenty-four may be.
        EXPECT_EQ(threw, each.throws) << each.distance << " units off";
    }
}

TEST_F(GraxTest, HandThrowsAlternateFromTheLeftAndAStuckTargetIsStruckNext) {
    const auto grax = WakeGrax();
    const auto thrower = grax->GetPinProjectileWeapon();
    std::vector<float> sides;
    grax->stateMachine()->changeState<Enemy_Grax_State_ThrowPinsLinear>();
    // The number of throws is settled on entering the state, so it is read here and then sets how
    // many the loop waits for.
    const int throws = grax->stateMachine()->currentState().As<Enemy_Grax_State_ThrowPinsLinear>()->throwPinCount;
    EXPECT_TRUE(throws == 3 || throws == 4);
    for (double last = 0; sides.size() < size_t(throws);) {
        // Each throw is recognised by a firing time later than the last one seen, so no throw is
        // counted twice.
        ASSERT_TRUE(RunUntil([&] { return thrower->lastFiringTime() > last; }, 2s));
        last = thrower->lastFiringTime();
        // The projection on his right is negative for a pin that leaves from his left hand and
        // positive for one from his right.
        sides.push_back(Dot(thrower->firingPoint->position() - grax->position(), grax->object().right()));
    }
    // Throws 0 and 2 must give a negative side, and throws 1 and 3 a positive one.
    for (size_t i = 0; i < sides.size(); ++i) EXPECT_EQ(sides[i] > 0, i % 2 == 1) << "throw " << i;

    // The hero gets stuck only after the last throw, while the state still runs out its cooldown,
    // so what follows must take his condition into account.
    hero->statusEffectController->AddStatusAilment(StatusAilmentType::Paralyze, 5.f);
    ASSERT_TRUE(
        RunUntilOutOf<Enemy_Grax_State_ThrowPinsLinear>(*grax, Duration(grax->throwPinsLinearCooldownDuration + 0.5)));
    EXPECT_TRUE(grax->stateMachine()->IsIn<Enemy_Grax_State_PreAttack>());
    EXPECT_EQ(grax->selectedAttackStateType()->exact.get(), typeid(Enemy_Grax_State_MeleeAttack));
}

TEST_F(GraxTest, APinWaitingInItsThrowIsNotThrownOnceTheVolleyEnds) {
    const auto grax = WakeGrax();
    grax->stateMachine()->changeState<Enemy_Grax_State_ThrowPinsLinear>();
    Step();
    // Taken before the volley is cut short: a pin still due in the next half second would change
    // this time.
    const double thrown = grax->GetPinProjectileWeapon()->lastFiringTime();
    grax->stateMachine()->changeState<Enemy_Grax_State_Standby>();
    RunFor(0.5s);
    EXPECT_EQ(grax->GetPinProjectileWeapon()->lastFiringTime(), thrown);
}

TEST_F(GraxTest, AFanSpreadsEvenlyAroundItsPointsForward) {
    const auto grax = WakeGrax();
    // Calling the clip's callback directly puts the whole fan in the air at once, so the angles
    // are read before anything moves.
    grax->animationController->OnThrowPinsRadial_ReadyToThrow();
    const std::vector<Ref<Projectile>> pins = Pins();
    ASSERT_EQ(pins.size(), 5u);
    std::vector<float> angles;
    for (const Ref<Projectile>& pin : pins) {
        angles.push_back(SignedAngle(grax->pinFiringPoint_Radial->forward(), pin->velocity(), kUp));
    }
    // The search promises no order by angle, so the angles are sorted before they are compared
    // with the expected row.
    std::ranges::sort(angles);
    // Expects -20, -10, 0, 10 and 20 degrees. The row is symmetric, so it doesn't depend on which
    // side counts as positive.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(angles[i], -20 + 10 * i, 0.1f);
}

TEST_F(GraxTest, PowersUpOnceAtThirtyPercentAndThenHitsHarder) {
    const auto grax = WakeGrax();
    // A maximum of 30 puts the threshold on a whole number: 10 is 33.3 % and must not trigger,
    // while 9 is exactly 30 % and must.
    grax->hpMax = 30;
    grax->SetHp(10);
    EXPECT_FALSE(RunUntilIn<Enemy_Grax_State_PowerUp>(*grax, 0.5s)) << "A third is not yet 30 %.";
    grax->SetHp(9);
    ASSERT_TRUE(RunUntilIn<Enemy_Grax_State_PowerUp>(*grax, 1s));
    EXPECT_TRUE(grax->invulnerable);
    EXPECT_TRUE(grax->entityModel()->powerUpEffect->isActive());
    ASSERT_TRUE(RunUntilOutOf<Enemy_Grax_State_PowerUp>(*grax, 2s));
    EXPECT_FALSE(grax->invulnerable);
    EXPECT_EQ(grax->bossLevel, 2);
    EXPECT_FALSE(grax->ShouldPowerUp()) << "Only once.";
    // Levels count from 1 and the list from 0, so level 2 takes the entry at index 1.
    EXPECT_EQ(grax->GetPinProjectileWeapon(), grax->pinProjectileWeapons[1]);

    grax->bossLevel = 7;
    EXPECT_EQ(grax->GetPinProjectileWeapon(), grax->pinProjectileWeapons.back())
        << "Levels past the list take its last.";
    grax->animationController->OnAirDropSmashLanded();
    const Ref<ExplosionObject> blast = Scenes::Find<ExplosionObject>();
    ASSERT_TRUE(blast);
    // He is still at level 7 here, so the blast also has to come from the last template of its
    // list.
    EXPECT_EQ(blast->explosionDamage, grax->airDropSmashEffectTemplates.back()->explosionDamage);
    EXPECT_EQ(blast->ownerEntity, grax);
}

// A stun or a chain of blows holds him three seconds at most; then he shakes it off and leaps away.
TEST_F(GraxTest, BreaksFreeOfAStunThatLastsTooLong) {
    const auto grax = WakeGrax();
    grax->statusEffectController->AddStatusAilment(StatusAilmentType::Stun, 10.f);
    EXPECT_TRUE(grax->stateMachine()->IsIn<Enemy_Grax_State_Immobilize>());
    RunFor(2.8s);
    EXPECT_TRUE(grax->isImmobilize());
    // Held at 2.8 s and free by 3.3 s, which brackets the three-second limit.
    ASSERT_TRUE(RunUntilIn<Enemy_Grax_State_Evade>(*grax, 0.5s));
    EXPECT_FALSE(grax->isImmobilize());
    // The stun had about seven seconds left, so an empty list shows that he threw it off, not that
    // it ran out.
    EXPECT_TRUE(grax->statusEffectController->effects().empty());
}

TEST_F(GraxTest, TakenAwayMidLeapHeLeavesNoSlowMotionBehind) {
    const auto grax = WakeGrax();
    Hit(*grax);
    ASSERT_EQ(Time::scale(), grax->evadeSlowDownTimeScale);
    // Deactivating him cuts the leap short without the state ending in the usual way, so the time
    // scale must be restored on this path too.
    grax->object().SetActive(false);
    Step();
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(GraxTest, APitPutsHimBackWhereHeStoodUnhurt) {
    const auto grax = WakeGrax();
    // Moved sideways as well as down, so that merely lifting him back up wouldn't pass.
    grax->SetPosition(grax->startPosition + Vec3{3, -6, 0});
    grax->OnEnterPit();
    EXPECT_THAT(grax->position(), IsNear(grax->startPosition));
    EXPECT_EQ(grax->hp(), grax->hpMax);
    EXPECT_FALSE(grax->isDestroyed());
}

TEST_F(GraxTest, ALandingWatchFiresAtOnceOnTheGroundAndOnlyTheLatestCounts) {
    const auto grax = WakeGrax();
    ASSERT_TRUE(grax->isGrounded());
    AnimatorController_Grax& animator = *grax->animationController;
    animator.StartWaitingForAirDropSmashLanded();
    // No step is run in between: on the ground the watch has to fire inside the call that starts
    // it.
    EXPECT_TRUE(Scenes::Find<ExplosionObject>()) << "In the same frame.";
    EXPECT_FALSE(animator.isWaitingForAirDropSmashLanded());

    // A kinematic body isn't pulled down by gravity, so he stays in the air until the test lowers
    // him.
    grax->rigidbody->SetIsKinematic(true);
    grax->SetPosition(grax->position() + kUp * 4.f);
    Step(2);
    ASSERT_FALSE(grax->isGrounded());
    // The blast from the first half may still be there, so the later check counts from this number
    // and not from zero.
    const int before = int(Scenes::FindAll<ExplosionObject>().size());
    animator.StartWaitingForAirDropSmashLanded();
    animator.StartWaitingForAirDropSmashLanded();
    grax->SetPosition(grax->position() - kUp * 4.f);
    ASSERT_TRUE(RunUntil([&] { return !animator.isWaitingForAirDropSmashLanded(); }, 2s));
    Step(2);
    // Two watches were started but one blast is expected, as the second replaces the first.
    EXPECT_EQ(int(Scenes::FindAll<ExplosionObject>().size()), before + 1);
}

TEST_F(GraxTest, FallsWhereHeStandsAndStops) {
    const auto grax = WakeGrax();
    grax->stateMachine()->changeState<Enemy_Grax_State_MeleeAttack>();
    ASSERT_TRUE(RunUntil([&] { return !grax->ignoreDamageCollision; }, 4s));
    // Powering him up first gives the later check on his power-up effect something to catch.
    grax->ActivatePowerUp();
    Strike(*grax, grax->hpMax);
    ASSERT_TRUE(grax->isDestroyed());
    EXPECT_TRUE(grax->stateMachine()->IsIn<Enemy_Grax_State_Defeated>());
    EXPECT_TRUE(grax->object().isActive()) << "He stays for the scene that follows.";
    EXPECT_FALSE(grax->canHit());
    EXPECT_FALSE(grax->entityModel()->plasmaBlades->isActive());
    EXPECT_FALSE(grax->entityModel()->powerUpEffect->isActive());
    const Vec3 place = grax->position();
    RunFor(2s);
    // Two seconds leave time for a leftover movement or attack to carry him off.
    EXPECT_THAT(grax->position(), IsNear(place, 0.05f));
    EXPECT_EQ(grax->animationController->animator->CurrentState().name, AnimatorId("Defeated"));
}

// The suit answers a wearer's button: a first hit only on the ground, a next one during the combo.
TEST_F(GraxTest, TheSuitStartsACombOnlyOnTheGround) {
    const auto grax = WakeGrax();
    grax->stateMachine()->changeState<Enemy_Grax_State_Immobilize>();
    // With his own behaviour stopped, an attack that starts below can come only from the suit's
    // button.
    grax->SetEnabled(false);
    Weapon_GraxCombatSuit& suit = *grax->combatWeapon.As<Weapon_GraxCombatSuit>();
    grax->rigidbody->SetIsKinematic(true);
    grax->SetPosition(grax->position() + kUp * 4.f);
    Step(2);
    // The flag is set by hand to match his height, so the suit's answer doesn't hang on when the
    // ground is next probed.
    grax->SetIsGrounded(false);
    suit.OnActionButtonDown();
    // A few steps give a wrongly accepted press time to reach the animator.
    Step(3);
    EXPECT_FALSE(grax->animationController->IsAttacking()) << "In the air, nothing.";

    grax->SetPosition(grax->position() - kUp * 4.f);
    grax->SetIsGrounded(true);
    suit.OnActionButtonDown();
    EXPECT_TRUE(RunUntil([&] { return grax->animationController->IsAttacking(); }, 1s));
}

// On his path through the galleries he chases whoever he sees and never strikes.
TEST_F(GraxTest, OnHisPathHeChasesButNeverStrikes) {
    const auto original = LoadTemplate<Enemy_Grax_PathFollowerMode>("Bosses/Grax_PathFollower");
    const auto grax = Pool::Spawn(original, Vec3{0, 0, 6} + original->spawnPositionOffset(), Euler(0, kFacingSouth, 0));
    EXPECT_EQ(grax->GetAttackRange(), 0);
    const int hp = hero->hp();
    ASSERT_TRUE(RunUntil([&] { return grax->currentTarget == hero; }, 3s));
    // Measured once he has seen the hero, so only the chase itself counts towards closing the
    // distance.
    const float from = Distance(grax->position(), hero->position());
    RunFor(4s);
    EXPECT_LT(Distance(grax->position(), hero->position()), from);
    EXPECT_EQ(hero->hp(), hp);
}

}  // namespace
}  // namespace kova
