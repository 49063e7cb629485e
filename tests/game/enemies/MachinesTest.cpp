/*
 * Plays short fights against three machine enemies, the assault walker, the spinner and the hammer
 * head, and checks when blows, stuns and scans get through to them and how their attacks begin and
 * end. A test spawns its enemy, lets game time run with RunFor or RunUntil, then acts on it
 * through Strike, Stun, a direct call or a forced state, and reads the enemy's public fields. Many
 * checks follow their action with no time in between, so the effect must come within the call
 * itself; others wait a set time that falls inside or beyond a stun, pause or attack. The hero and
 * the helpers come from EnemyTest, and each test starts with a new fixture.
 */
#include "engine/physics/CapsuleMover.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/enemies/EnemyTest.h"
#include "game/enemies/hammerhead/EnemyCodeHammerHead.h"
#include "game/enemies/spinner/EnemyCodeSpinner.h"
#include "game/enemies/walker/EnemyCodeAssaultWalker.h"
#include "game/enemies/walker/EnemyCodeAssaultWalkerAnimationController.h"
#include "game/entities/combat/DamageTrigger.h"
#include "game/entities/control/EntityActionController.h"
#include "game/entities/status/StatusEffectController.h"
#include "game/gadgets/projectiles/Projectile.h"
#include "game/gadgets/weapons/LaserWeapon.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"

namespace kova {
namespace {

class MachinesTest : public EnemyTest {
public:
    // Goes straight to the status controller and deals no blow, so armour has no say in whether
    // the stun takes hold. The length is a plain number of seconds, unlike the chrono durations
    // that RunFor takes.
    static void Stun(Entity& enemy, float seconds) {
        enemy.statusEffectController->AddStatusAilment(StatusAilmentType::Stun, seconds);
    }

    // Lets a tenth of a second pass before handing the walker over, so a test that forces a state
    // or reads its armour meets a walker that has already been running.
    Ref<EnemyCodeAssaultWalker> SpawnWalker(std::string_view kind = "CodeAssaultWalker", Vec3 place = {0, 0, 5}) {
        const auto walker = Spawn<EnemyCodeAssaultWalker>(kind, place);
        RunFor(0.1s);
        return walker;
    }
};

// ---- The assault walker

TEST_F(MachinesTest, AWalkerShrugsOffBlowsUntilStunnedAndWalksAgainAfterTheStun) {
    const auto walker = SpawnWalker();
    // Read before the stun, because the stun brings defense down to 0 and the test must later find
    // this same value restored.
    const int armour = walker->defense;
    Strike(*walker, 5);
    EXPECT_EQ(walker->hp(), walker->hpMax);
    EXPECT_FALSE(walker->isHurt());

    Stun(*walker, 1);
    // The stun lasts 1 second: this wait ends in the middle of it, at 0.5, and the later one ends
    // at 1.5, after it has worn off.
    RunFor(0.5s);
    EXPECT_EQ(walker->defense, 0);
    EXPECT_FALSE(walker->characterController->isEnabled());
    Strike(*walker, 5);
    EXPECT_EQ(walker->hp(), walker->hpMax - 5);

    RunFor(1s);
    EXPECT_EQ(walker->defense, armour) << "A stun left it without armour.";
    EXPECT_TRUE(walker->characterController->isEnabled()) << "A stun left it unable to move.";
    // Puts the hero 8.5 units from the walker's place at z 5, the kind of distance from which it
    // charges.
    MoveHero({0, 0, -3.5f});
    const Vec3 before = walker->position();
    EXPECT_TRUE(RunUntil([&] { return Length(walker->position() - before) > 1; }, 6s)) << "It never charged.";
}

TEST_F(MachinesTest, ALightningBallGlancesOffAFreeWalkerButShocksIt) {
    const auto walker = SpawnWalker();
    const auto ball =
        Pool::Spawn(LoadTemplate<Projectile>("Shots/LightningBall"), walker->position() - Vec3(0, 0, 1.5f));
    // The ball comes straight from the pool and not out of a weapon, so its owner and tag have to
    // be set by hand before it touches anything.
    ball->ownerEntity = hero;
    ball->entityTag = EntityTag::Player;
    // Calling the trigger directly makes the hit happen now, without a flight. The checks below
    // run before any time passes, so the shock must be applied within this call.
    ball->TriggerEnter(*walker->mainCollider, true);
    EXPECT_EQ(walker->hp(), walker->hpMax) << "The ball's own blow went through the armour.";
    EXPECT_TRUE(walker->isImmobilize()) << "The ball's shock glanced off with its blow.";
    EXPECT_TRUE(walker->animationController->animator->GetBool("isShocked"));

    // Half a second into the shock an ordinary blow of 5 takes off the full 5, which shows that
    // the shock has also opened the armour.
    RunFor(0.5s);
    Strike(*walker, 5);
    EXPECT_EQ(walker->hp(), walker->hpMax - 5);
}

TEST_F(MachinesTest, KaldersStunningSweepGlancesOffAFreeWalkerButStunsIt) {
    const auto walker = SpawnWalker();
    const auto kalder = SpawnHero(CharacterId::Kalder, {4, 0, 0});
    RunFor(0.2s);
    // The stun box is a child object of the hero. The test lays it over the walker and switches it
    // on itself, so the result doesn't hang on the aim or timing of a real attack.
    const Ref<SceneObject> sweep = kalder->object().FindDescendant("StunBox");
    ASSERT_TRUE(sweep);
    sweep->SetPosition(walker->position());
    sweep->SetActive(true);
    // The box has to stay on while the game steps, or the overlap with the walker would never be
    // noticed.
    Step(2);
    sweep->SetActive(false);
    EXPECT_EQ(walker->hp(), walker->hpMax) << "The sweep's blow went through the armour.";
    EXPECT_TRUE(walker->isImmobilize()) << "The sweep's stun glanced off with its blow.";
}

TEST_F(MachinesTest, AWalkerChargesAFarTargetOnItsThrustersAndRamsIt) {
    const auto walker = SpawnWalker("CodeAssaultWalker", {0, 0, 8.5f});
    ASSERT_TRUE(RunUntil([&] { return walker->stateMachine()->IsIn<EnemyCodeAssaultWalker_Charge>(); }, 4s));
    // The thrusters may light some time after the state is entered, so they get a wait of their
    // own.
    EXPECT_TRUE(RunUntil([&] { return walker->thrusters.front()->isPlaying(); }, 3s));
    EXPECT_TRUE(HeroGetsHurt(3s));
    // After the ram the walker must come back to its idle state with the thrusters out and no
    // speed left over from the charge.
    EXPECT_TRUE(RunUntil([&] { return walker->stateMachine()->IsIn<EnemyCodeAssaultWalker_Idle>(); }, 4s));
    EXPECT_FALSE(walker->thrusters.front()->isPlaying());
    EXPECT_THAT(walker->velocity(), IsNear(kZero));
}

// An attack that loses its target leaves the walker's pace and walk to the idle pause; the pause stops them once,
// and leaves alone what a story scene switches on afterwards.
TEST_F(MachinesTest, AWalkerThatLosesItsTargetWhileTurningStopsOnceAndThenObeysTheStory) {
    // The hero stands on the far side of the walker, so the beam attack has to start with a turn,
    // and the target can be lost during it.
    MoveHero({0, 0, 9});
    const auto walker = SpawnWalker("CodeAssaultWalker", {0, 0, 5});
    // Both ends of the range are equal, so the idle pause is 0.3 seconds each time. The half
    // second waited after idle begins is longer than that.
    walker->idleDuratioRange = {0.3f, 0.3f};
    walker->SetCurrentTarget(hero);
    walker->stateMachine()->changeState<EnemyCodeAssaultWalker_ShootBeam>();
    RunFor(0.1s);
    ASSERT_TRUE(walker->animationController->isWalking()) << "It should walk while it turns round.";

    // Hiding the hero and moving him 25 units from the walker takes the target away while the
    // attack state is still turning.
    hero->SetInvisible(true);
    MoveHero({0, 0, -20});
    ASSERT_TRUE(RunUntil([&] { return walker->stateMachine()->IsIn<EnemyCodeAssaultWalker_Idle>(); }, 2s));
    RunFor(0.5s);
    EXPECT_THAT(walker->velocity(), IsNear(kZero));
    EXPECT_FALSE(walker->animationController->isWalking());
    EXPECT_FALSE(walker->contactDamageTrigger->object().isActive());

    // Switches the walk and the sparks on from outside, as a scene would. If idle stopped them on
    // every update and not just once, they would be off again by the end of the next second.
    walker->animationController->StartWalking(1);
    walker->ToggleGroundSparks(true);
    RunFor(1s);
    EXPECT_TRUE(walker->animationController->isWalking());
    EXPECT_TRUE(walker->groundSparks.front()->isPlaying());
}

TEST_F(MachinesTest, AWalkerDetonatesOrStaysAsAWreck) {
    const auto walker = SpawnWalker();
    Stun(*walker, 5);
    walker->Kill();
    // Killing it hides the core and shows the explosion at once, but the object itself is still
    // needed while the explosion plays and is only found inactive 2.2 seconds later.
    EXPECT_FALSE(walker->coreObjectsGroup->isActive());
    EXPECT_TRUE(walker->destructionExplosion->isActive());
    RunFor(2.2s);
    EXPECT_FALSE(walker->object().isActive());

    // The wreckable kind gets the same 2.2 seconds, so the different outcome is down to its
    // template: object and core stay visible, while the enemy is neither activated nor enabled.
    const auto wreck = SpawnWalker("CodeAssaultWalker_Wreckable", {4, 0, 5});
    wreck->Kill();
    RunFor(2.2s);
    EXPECT_TRUE(wreck->object().isActive());
    EXPECT_TRUE(wreck->coreObjectsGroup->isActive());
    EXPECT_TRUE(wreck->deactivationEffect->isActive());
    EXPECT_FALSE(wreck->isActivated());
    EXPECT_FALSE(wreck->isEnabled());
}

TEST_F(MachinesTest, AScriptWalksAWalkerStraightToAPlaceAtItsOwnHeight) {
    const auto walker = SpawnWalker("CodeAssaultWalker", {0, 0, 30});
    // Switched off as a fighter, so that its own behaviour doesn't compete with the scripted move.
    walker->SetIsActivated(false);
    const float height = walker->position().y;
    // The goal has a height of 4, yet the walker is expected to end at x 6 with the height it had
    // before. Only the goal's x and z steer it.
    walker->Start(walker->SimpleMoveTo({6, 4, 30}, 1, 0.5f, 1));
    RunFor(0.2s);
    EXPECT_TRUE(walker->animationController->isWalking());
    EXPECT_TRUE(walker->groundSparks.front()->isPlaying());

    RunFor(1.2s);
    EXPECT_THAT(walker->position(), IsNear({6, height, 30}, 0.01f));
    EXPECT_FALSE(walker->animationController->isWalking());
    EXPECT_FALSE(walker->groundSparks.front()->isPlaying());
}

TEST_F(MachinesTest, AWalkersMegaLaserWaitsUntilItFacesTheTargetAndRunsItsTimeFromThen) {
    const auto walker = SpawnWalker("CodeAssaultWalker", {0, 0, 5});
    // The hero stands directly to the side, 6 units along x at the walker's own z, so the laser
    // can't bear on him until the walker has turned.
    MoveHero({6, 0, 5});
    walker->SetCurrentTarget(hero);
    walker->stateMachine()->changeState<EnemyCodeAssaultWalker_FireMegaLaser>();
    RunFor(0.1s);
    EXPECT_FALSE(walker->megaLaser->isActivated()) << "It fired off to one side.";

    ASSERT_TRUE(RunUntil([&] { return walker->megaLaser->isActivated(); }, 4s));
    // The duration is measured from the laser's own activation. Were it counted from entering the
    // state, the turn would use up part of it and the measured time would fall short of
    // laserActivationDuration by more than 0.1.
    const double activation = walker->megaLaser->lastActivationTime();
    EXPECT_LT(walker->AngleTo(hero->position()), walker->laserAimAngleRange);
    ASSERT_TRUE(RunUntil([&] { return !walker->stateMachine()->IsIn<EnemyCodeAssaultWalker_FireMegaLaser>(); }, 5s));
    EXPECT_NEAR(Time::now() - activation, walker->laserActivationDuration, 0.1);
    EXPECT_FALSE(walker->megaLaser->isActivated());
}

// Nothing in the walker's own fight starts the laser pose; a scene may, and its clips must carry it through.
TEST_F(MachinesTest, AWalkersLaserPoseGathersFiresAndEndsByItsClips) {
    const auto walker = SpawnWalker("CodeAssaultWalker", {0, 0, 30});
    const Ref<Animator> animator = walker->animationController->animator;
    // Only this first step is ordered. From here the flags must move on without help:
    // isLaserCharging gives way to isLaserFiring, which then clears itself.
    walker->animationController->StartLaserCharging();
    RunFor(0.5s);
    EXPECT_EQ(animator->CurrentState().name, AnimatorId("LaserCharging"));
    ASSERT_TRUE(RunUntil([&] { return animator->GetBool("isLaserFiring"); }, 1.5s)) << "It gathers for ever.";
    EXPECT_FALSE(animator->GetBool("isLaserCharging"));
    ASSERT_TRUE(RunUntil([&] { return !animator->GetBool("isLaserFiring"); }, 3.5s)) << "It fires for ever.";
    // The flag falls before the animator has finished leaving the state, so the pose is looked at
    // half a second later.
    RunFor(0.5s);
    EXPECT_NE(animator->CurrentState().name, AnimatorId("LaserFiring"));
}

TEST_F(MachinesTest, AChasingWalkerOnlyFollowsItsTargetAndStopsCloseBy) {
    const auto walker = SpawnWalker("CodeAssaultWalker_Chaser", {0, 0, 7});
    // This kind has no state machine at all, so code that calls stateMachine() on a walker must
    // allow for null.
    ASSERT_FALSE(walker->stateMachine());
    ASSERT_TRUE(RunUntil([&] { return walker->animationController->isWalking(); }, 3s));
    ASSERT_TRUE(RunUntil([&] { return walker->IsNearerThan(3.2f, kZero); }, 8s));
    RunFor(1s);
    EXPECT_THAT(walker->velocity(), IsNear(kZero));
    EXPECT_FALSE(walker->animationController->isWalking());
    EXPECT_FALSE(walker->beamWeapons.front()->object().isActive()) << "It fired, and a chaser has no attacks.";
}

// ---- Spinners

TEST_F(MachinesTest, ASpinningSpinnerShrugsOffBlowsAndHooksButNotAStunnedOneOrADefenceBreaker) {
    const auto spinner = Spawn<EnemyCodeSpinner>("CodeSpinner", {0, 0, 5});
    RunFor(0.3s);
    EXPECT_TRUE(spinner->isSpinning);
    EXPECT_FALSE(spinner->isHookable());
    // The spark is looked for by its template's name, and none may exist before the blow;
    // otherwise the one found afterwards would prove nothing.
    const std::string spark = spinner->deflectEffectTemplate->name();
    EXPECT_FALSE(Scenes::FindNamed(spark));
    Strike(*spinner);
    EXPECT_EQ(spinner->hp(), spinner->hpMax);
    const Ref<SceneObject> glance = Scenes::FindNamed(spark);
    ASSERT_TRUE(glance) << "A blow that does nothing shows it.";
    EXPECT_LT(Distance(glance->position(), spinner->position()), 0.5f);

    // The last value marks the blow as a defence breaker, so its 2 points count although the
    // spinner is still spinning.
    spinner->ApplyDamage({2, spinner->position(), hero, true});
    EXPECT_EQ(spinner->hp(), spinner->hpMax - 2);
    RunFor(0.5s);

    Stun(*spinner, 2);
    Strike(*spinner);
    // The breaker took 2 and this plain blow takes 1, which leaves hpMax - 3; the stun has let it
    // through.
    EXPECT_EQ(spinner->hp(), spinner->hpMax - 3);
}

TEST_F(MachinesTest, ScanningWindsASpinnerDownSoThatItCanBeHookedAndHurt) {
    // Clears the equipped gadgets first, so that the scanner in slot 0 is the only one there when
    // the tap comes.
    actions().RemoveAllEquippedGadgets();
    actions().EquipGadget(GadgetId::SCANRA, 0);
    const auto spinner = Spawn<EnemyCodeSpinner>("CodeSpinner", {0, 0, 5});
    RunFor(0.3s);
    ASSERT_TRUE(spinner->isSpinning);

    Tap(2);
    RunFor(0.1s);
    // isSpinning drops while currentSpinSpeed is still above zero, so the spinner can already be
    // hooked and hurt during the wind-down.
    EXPECT_FALSE(spinner->isSpinning);
    EXPECT_TRUE(spinner->isHookable());
    EXPECT_GT(spinner->currentSpinSpeed, 0) << "Its spin winds down; it doesn't stop dead.";
    Strike(*spinner);
    EXPECT_LT(spinner->hp(), spinner->hpMax);
}

TEST_F(MachinesTest, AGunSpinnerStopsWarnsFiresAndRollsOnAndAHitEndsItsVolley) {
    const auto spinner = Spawn<EnemyCodeSpinner>("CodeSpinnerGun", {0, 0, 6});
    const auto gun = spinner->weapons.front();
    // The running countdown is the warning: it must be seen above zero while the gun object is
    // still off.
    ASSERT_TRUE(RunUntil([&] { return spinner->weaponsActivationCountdown > 0; }, 10s));
    EXPECT_FALSE(gun->object().isActive()) << "It fired without warning.";
    ASSERT_TRUE(RunUntil([&] { return gun->object().isActive(); }, 2s));
    EXPECT_LT(Length(spinner->velocity()), 0.5f) << "It fires only standing.";

    // The breaker makes sure the hit counts. No time runs before the checks, so handling the
    // damage must itself end the volley and switch the gun off.
    spinner->ApplyDamage({2, spinner->position(), hero, true});
    EXPECT_FALSE(spinner->isWeaponsActivated);
    EXPECT_FALSE(gun->object().isActive());
}

// ---- The hammer head

TEST_F(MachinesTest, AHammerHeadShowsItsCircleThenSlamsAndKnocksTheHeroBack) {
    const auto hammerHead = Spawn<EnemyCodeHammerHead>("CodeHammerHead", {0, 0, 6});
    const Ref<SceneObject> marker = hammerHead->object().FindDescendant("Marker");
    // The flag goes up at the start of the slam, not at the blow. The hero must still have full
    // health here, and the circle must show before he is hurt.
    ASSERT_TRUE(RunUntil([&] { return hammerHead->isUnleashingGroundSlam; }, 6s));
    EXPECT_EQ(hero->hp(), kHeroHp);
    EXPECT_TRUE(RunUntil([&] { return marker->isActive(); }, 0.3s));

    const Vec3 before = hero->position();
    ASSERT_TRUE(HeroGetsHurt(1.5s));
    RunFor(0.3s);
    EXPECT_GT(Length(Flat(hero->position() - before)), 0.3f) << "The slam didn't knock the hero back.";
    EXPECT_TRUE(RunUntil([&] { return !hammerHead->isUnleashingGroundSlam; }, 2s));
}

TEST_F(MachinesTest, AStunCutsAHammerHeadsSlamShortWithoutABlow) {
    const auto hammerHead = Spawn<EnemyCodeHammerHead>("CodeHammerHead", {0, 0, 6});
    ASSERT_TRUE(RunUntil([&] { return hammerHead->isUnleashingGroundSlam; }, 6s));
    // The flag must fall within the stun call. The stun of 2 seconds then covers the whole 1.5
    // seconds in which an undisturbed slam would have hurt the hero.
    Stun(*hammerHead, 2);
    EXPECT_FALSE(hammerHead->isUnleashingGroundSlam);
    EXPECT_FALSE(HeroGetsHurt(1.5s));
}

TEST_F(MachinesTest, AHammerHeadPutAwayMidSlamSlamsAgainWhenItComesBack) {
    // The pool has to exist before the spawn, so that Recycle keeps the enemy and the next Spawn
    // hands it out again.
    Pool::Create(LoadTemplate("Enemies/CodeHammerHead"));
    const auto hammerHead = Spawn<EnemyCodeHammerHead>("CodeHammerHead", {0, 0, 6});
    ASSERT_TRUE(RunUntil([&] { return hammerHead->isUnleashingGroundSlam; }, 6s));
    Pool::Recycle(hammerHead->object());
    RunFor(0.5s);

    // It must be the very same object. With a new one, the check for a slam left over from its
    // earlier life would show nothing.
    ASSERT_EQ(Spawn<EnemyCodeHammerHead>("CodeHammerHead", {0, 0, 6}), hammerHead);
    EXPECT_FALSE(hammerHead->isUnleashingGroundSlam);
    EXPECT_TRUE(HeroGetsHurt(8s));
}

}  // namespace
}  // namespace kova
