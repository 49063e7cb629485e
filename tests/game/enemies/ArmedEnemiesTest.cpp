/*
 * Plays out fights with enemies that carry weapons: droids with a flying fist or a magnetic field,
 * turrets, shield soldiers and gunners. A test spawns a shipped enemy at a chosen distance from
 * the hero, runs frames until the attack reaches a certain phase, then interrupts it or measures
 * it. Checks that follow an interruption with no frame in between require the clean-up to happen
 * inside the call itself. Loops that try several setups destroy their enemy and step on before the
 * next one.
 */
#include "engine/render/Renderer.h"
#include "game/enemies/EnemyTest.h"
#include "game/enemies/droid/EnemyCodeHeavyDroid.h"
#include "game/enemies/droid/EnemyCodeMagneticDroid.h"
#include "game/enemies/mercenary/EnemyCodeMercenary.h"
#include "game/enemies/robots/EnemyCodeTurret.h"
#include "game/enemies/soldier/CodeSoldierAnimators.h"
#include "game/enemies/soldier/CodeSoldierModels.h"
#include "game/enemies/soldier/CodeSoldierShieldEquipment.h"
#include "game/enemies/soldier/EnemyCodeSoldier_Blaster.h"
#include "game/enemies/soldier/EnemyCodeSoldier_Shield.h"
#include "game/entities/EntityModel.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/combat/HitBox.h"
#include "game/entities/control/EntityActionController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/status/StatusEffectController.h"
#include "game/gadgets/gadgets/Barrier.h"
#include "game/gadgets/gadgets/aiming/AimLine.h"
#include "game/gadgets/projectiles/Projectile.h"
#include "game/gadgets/projectiles/YoyoBall.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"
#include "game/gadgets/weapons/YoyoWeapon.h"

namespace kova {
namespace {

class ArmedEnemiesTest : public EnemyTest {
public:
    // Returns with the fist already in the air, so tests begin in mid-attack. The check is an
    // EXPECT because gtest's ASSERT macros can't be used in a function that returns a value; a
    // droid that failed to launch is still handed back.
    Ref<EnemyCodeHeavyDroid> SpawnHeavyDroid() {
        const auto droid = Spawn<EnemyCodeHeavyDroid>("CodeHeavyDroid", {0, 0, 5});
        EXPECT_TRUE(RunUntil([&] { return droid->rocketPunch->isActivated(); }, 6s)) << "It never launched.";
        return droid;
    }

    // The hand on the arm is hidden while the fist is away, so this tells whether the arm looks
    // whole.
    static bool HandIsShown(const EnemyCodeHeavyDroid& droid) { return droid.rocketPunchHandRenderer->isEnabled(); }
};

TEST_F(ArmedEnemiesTest, AHeavyDroidsFistFliesHitsAndComesBackOntoTheArm) {
    const auto droid = SpawnHeavyDroid();
    EXPECT_FALSE(HandIsShown(*droid));
    EXPECT_TRUE(HeroGetsHurt(2s));
    // The wait above ends at the hit, so the fist has to be on its way back as soon as it lands.
    EXPECT_TRUE(droid->rocketPunch->isRetracking());

    ASSERT_TRUE(RunUntil([&] { return !droid->rocketPunch->isActivated(); }, 4s)) << "The fist never came back.";
    EXPECT_TRUE(HandIsShown(*droid));
    EXPECT_THAT(droid->rocketPunch->position(), IsNear(droid->rocketPunchHolder->position(), 0.15f));
    // The firing action may outlast the flight: the fist is back on the arm first, and the droid
    // then has up to 1.5 s to finish.
    EXPECT_TRUE(RunUntil([&] { return !droid->IsFiringRocketPunch(); }, 1.5s));
}

TEST_F(ArmedEnemiesTest, ADroidWhoseFistIsShotDownPunchesAgain) {
    const auto droid = SpawnHeavyDroid();
    RunFor(0.1s);
    droid->rocketPunch->Kill(hero);
    // Gives the droid a frame to notice that its fist is gone before the arm is checked.
    Step();
    EXPECT_FALSE(droid->rocketPunch->object().isActive());
    EXPECT_TRUE(HandIsShown(*droid));
    EXPECT_FALSE(droid->IsFiringRocketPunch());

    ASSERT_TRUE(RunUntil([&] { return droid->rocketPunch->isActivated(); }, 6s)) << "It waits for its lost fist.";
    EXPECT_TRUE(HeroGetsHurt(2s));
}

TEST_F(ArmedEnemiesTest, AHeavyDroidPutAwayMidPunchComesBackWhole) {
    const auto droid = SpawnHeavyDroid();
    // Turned on by hand, so that putting the droid away has both a flying fist and a live hit box
    // to clear.
    droid->ToggleHeavyPunchHitBox(true);
    droid->object().SetActive(false);
    EXPECT_FALSE(droid->heavyPunchHitBox->object().isActive());
    EXPECT_TRUE(HandIsShown(*droid));

    droid->object().SetActive(true);
    Step();
    EXPECT_FALSE(droid->rocketPunch->isActivated());
    EXPECT_TRUE(RunUntil([&] { return droid->rocketPunch->isActivated(); }, 6s));
}

TEST_F(ArmedEnemiesTest, KillingAHeavyDroidBringsItsFistDownToo) {
    const auto droid = SpawnHeavyDroid();
    droid->Kill(hero);
    // No frame runs after the kill, so the droid has to take its fist down within Kill itself.
    EXPECT_FALSE(droid->rocketPunch->object().isActive());
    EXPECT_FALSE(droid->rocketPunch->isActivated());
}

TEST_F(ArmedEnemiesTest, AHeavyDroidPunchesFromCloseByAndIsNotStoppedByBlows) {
    // At 2.2 units the droid picks the heavy punch, where at 5 it launches the fist; the last
    // check makes sure the fist stayed on.
    const auto droid = Spawn<EnemyCodeHeavyDroid>("CodeHeavyDroid", {0, 0, 2.2f});
    ASSERT_TRUE(RunUntil([&] { return droid->IsUnleashingHeavyPunch(); }, 3s));
    Strike(*droid);
    RunFor(0.05s);
    EXPECT_TRUE(droid->IsUnleashingHeavyPunch());
    EXPECT_TRUE(HeroGetsHurt(1.5s));
    EXPECT_FALSE(droid->rocketPunch->isActivated());
}

TEST_F(ArmedEnemiesTest, AStunDropsTheFlyingFistBackOntoTheArm) {
    const auto droid = SpawnHeavyDroid();
    droid->statusEffectController->AddStatusAilment(StatusAilmentType::Stun, 1);
    EXPECT_FALSE(droid->rocketPunch->isActivated());
    EXPECT_TRUE(HandIsShown(*droid));
}

TEST_F(ArmedEnemiesTest, AMagnetDroidPullsWhatItSensesAndDropsWhenStunned) {
    const auto magnet = Spawn<EnemyCodeMagneticDroid>("CodeMagneticDroid", {0, 0, 5.5f});
    ASSERT_TRUE(RunUntil([&] { return magnet->isMagneticFieldActivated(); }, 5s));
    // Measured on the plane, so the droid's hovering height doesn't count towards the distance.
    const float gap = Length(magnet->PlanarOffsetTo(hero->position()));
    RunFor(0.5s);
    EXPECT_LT(Length(magnet->PlanarOffsetTo(hero->position())), gap - 0.3f) << "It didn't pull.";

    const float height = magnet->position().y;
    magnet->statusEffectController->AddStatusAilment(StatusAilmentType::Stun, 1.5f);
    EXPECT_FALSE(magnet->isMagneticFieldActivated());
    // One second into a stun of 1.5 s the droid is still helpless and must have dropped by more
    // than half a unit. The 2.5 s that follow leave it about 2 s after the stun to climb back.
    RunFor(1s);
    EXPECT_LT(magnet->position().y, height - 0.5f);

    RunFor(2.5s);
    EXPECT_NEAR(magnet->position().y, magnet->hoverHeight, 0.3f) << "It never climbed back.";
}

// The field pulls a little in every frame: a slow phone's magnet must still drag a hero as far in a second of play.
// Below 30 frames a second the whole game slows, so the rates are compared over the game's own seconds.
TEST_F(ArmedEnemiesTest, AMagnetDroidPullsAsFarAtEveryFrameRate) {
    // Measures one pull from a fresh start: the hero is put back at the origin and stopped, and a
    // new droid is spawned, so nothing carries over from the rate tried before.
    const auto pulled = [&](double rate) {
        MoveHero(kZero);
        movement().Stop();
        const auto magnet = Spawn<EnemyCodeMagneticDroid>("CodeMagneticDroid", {0, 0, 5.5f});
        EXPECT_TRUE(RunUntil([&] { return magnet->isMagneticFieldActivated(); }, 5s));
        // The rate changes once the field is on, which keeps the droid's approach out of the
        // comparison. It goes back to 60 before the droid is removed.
        frameTime = 1 / rate;
        const Vec3 start = hero->position();
        const double started = Time::now();
        // Half a second is counted on the game's clock. The limit of 2 s leaves room for the low
        // rates, at which that clock falls behind the frames.
        EXPECT_TRUE(RunUntil([&] { return Time::now() - started >= 0.5; }, 2s));
        frameTime = 1.0 / 60;
        magnet->object().Destroy();
        Step(2);
        return Length(Flat(hero->position() - start));
    };
    const float tuned = pulled(60);
    EXPECT_GT(tuned, 0.3f) << "It didn't pull.";
    // The tolerance is a share of the pull at 60 frames: had that been 1 unit, the other rates
    // could give 0.85 to 1.15.
    for (const double rate : {15, 30, 120}) EXPECT_NEAR(pulled(rate), tuned, tuned * 0.15f) << rate << " fps";
}

TEST_F(ArmedEnemiesTest, AMagnetDroidsReachTakesInATargetRightAtItsEdge) {
    const auto magnet = Spawn<EnemyCodeMagneticDroid>("CodeMagneticDroid", {0, 0, 6});
    // UpdateAction is called by hand below, so the droid must have found its target beforehand.
    ASSERT_TRUE(RunUntil([&] { return bool(magnet->currentTarget); }, 3s));
    // Hero and droid are set exactly 5 units apart on the plane. A reach of 5 has to count as
    // within range and 4.99 as short of it, which pins the comparison as inclusive.
    for (const auto& [reach, isOn] : {std::pair{5.f, true}, {4.99f, false}}) {
        SCOPED_TRACE(reach);
        hero->object().SetPosition(WithY(kZero, hero->position().y));
        magnet->object().SetPosition({0, magnet->position().y, 5});
        magnet->attractionDistance = reach;
        // Called directly instead of running a frame, in which either of the two could move and
        // spoil the exact distance.
        magnet->UpdateAction();
        EXPECT_EQ(magnet->isMagneticFieldActivated(), isOn);
    }
}

// Every burst is announced: the warning comes on ahead of its first shot, and goes dark again between bursts.
TEST_F(ArmedEnemiesTest, ATurretWarnsAheadOfEveryBurst) {
    const auto turret = Spawn<EnemyCodeTurret>("CodePod", {0, 0, 4});
    const Ref<ProjectileWeapon> gun = turret->weapons.at(0);
    // Taken as the baseline, so that the value the gun starts with isn't mistaken for a shot.
    double lastShot = gun->lastFiringTime();
    bool wasWarning = false;
    bool isBurstCounted = false;
    double warningStart = 0;
    std::vector<double> leads;  // From the warning to the first shot of each burst.
    const bool firedThrice = RunUntil(
        [&] {
            const bool warns = turret->burstWarning->isActive();
            // The change from dark to lit opens a new burst: its time is noted and its first shot
            // is awaited again.
            if (warns && !wasWarning) warningStart = Time::now(), isBurstCounted = false;
            wasWarning = warns;
            if (gun->lastFiringTime() == lastShot) return false;

            lastShot = gun->lastFiringTime();
            EXPECT_TRUE(warns) << "A shot came unannounced.";
            // Records the first shot of a burst and passes over the rest. With a warning at 2.0 s
            // and shots at 3.0 and 3.1 s, the lead is 1.0 s; the second shot finds the flag
            // already set.
            if (warns && !std::exchange(isBurstCounted, true)) leads.push_back(Time::now() - warningStart);
            return leads.size() == 3;
        },
        12s);
    // A warning that stayed lit would open one burst and yield one lead, so reaching three proves
    // that it went dark in between.
    ASSERT_TRUE(firedThrice) << "The warning never went dark between bursts.";
    for (const double lead : leads) EXPECT_GE(lead, turret->burstWarningDuration - 0.05) << "Too little warning.";
}

// A wall turret sweeps the floor ahead of its wall: a hero who keeps a step off the wall beside it is never seen, one
// in front of it is.
TEST_F(ArmedEnemiesTest, AWallTurretNeverLooksAlongItsWall) {
    const Vec3 mount{0, 0, 4};
    // Offsets from the turret, which faces towards negative z. The unseen places lie about 63, 63
    // and 81 degrees off that direction, the seen one about 7.
    const struct {
        Vec3 offset;
        bool isSeen;
    } cases[] = {{{2, 0, -1}, false}, {{-2, 0, -1}, false}, {{-3, 0, -0.5f}, false}, {{0.5f, 0, -4}, true}};
    for (const auto& [offset, isSeen] : cases) {
        const auto turret = Spawn<EnemyCodeTurret>("CodeWallArmTurret", mount);
        MoveHero(mount + offset);
        // Where the hero should stay unseen, the full 5 s have to run out without a target, which
        // gives the turret time to sweep.
        const bool isSpotted = RunUntil([&] { return bool(turret->currentTarget); }, 5s);
        EXPECT_EQ(isSpotted, isSeen) << "A hero at " << offset.x << ", " << offset.z << " from it";
        turret->object().Destroy();
        Step();
    }
}

TEST_F(ArmedEnemiesTest, ATurretSquashesAtABlowAndStandsUpAgain) {
    const auto turret = Spawn<EnemyCodeTurret>("CodePod", {0, 0, 4});
    RunFor(0.1s);
    const Ref<SceneObject> model = turret->mainRenderer->object();
    Strike(*turret);
    ASSERT_TRUE(turret->isHurt());
    // Looks at the model a few frames after the blow, while it is still deformed; half a second
    // later its scale must be back to one.
    Step(3);
    EXPECT_GT(Distance(model->localScale(), kOne), 0.05f) << "The blow left no mark.";
    RunFor(0.5s);
    EXPECT_THAT(model->localScale(), IsNear(kOne, 0.01f));
}

TEST_F(ArmedEnemiesTest, AShieldSoldierGuardsBehindAWallInFrontAndLowersItToCharge) {
    const auto soldier = Spawn<EnemyCodeSoldier_Shield>("CodeSoldier_Shield", {0, 0, 6});
    // The wall belongs to the model that the shield weapon has selected, so it is reached through
    // that model and not through the soldier.
    const auto wall =
        soldier->shieldWeapon->modelBinder->selectedEntityModel().As<CodeSoldierModel_Shield>()->shieldBarrier;
    ASSERT_TRUE(RunUntil([&] { return soldier->IsGuarding(); }, 4s));
    RunFor(0.3s);
    EXPECT_TRUE(wall->object().isActiveInScene());
    // The second vector has length one and the first keeps its own, so the product is how far the
    // wall stands out towards the hero: more than 0.8 units.
    EXPECT_GT(Dot(wall->position() - soldier->position(), Normalized(hero->position() - soldier->position())), 0.8f);
    EXPECT_EQ(soldier->defenseMultiplier, soldier->guardDefenseMultiplier);

    ASSERT_TRUE(RunUntil([&] { return soldier->shieldWeapon->isShieldCrashStandbying(); }, 6s));
    RunFor(0.3s);
    EXPECT_FALSE(wall->object().isActiveInScene()) << "The charge is its opening.";
}

// The yoyo flies on through what it strikes, so the wall must stop it outright: from in front it never reaches the
// soldier, while from a side or from behind it lands.
TEST_F(ArmedEnemiesTest, AShieldSoldiersWallStopsAYoyoFromTheFrontOnly) {
    const auto yoyo = actions().equippedWeapon.As<YoyoWeapon>();
    for (const auto& [side, lands] : {std::pair{0.f, false}, {90.f, true}, {180.f, true}}) {
        SCOPED_TRACE(fmt::format("thrown from {} degrees", side));
        const auto soldier = Spawn<EnemyCodeSoldier_Shield>("CodeSoldier_Shield", {0, 0, 4});
        ASSERT_TRUE(RunUntil([&] { return soldier->IsGuarding(); }, 4s));
        RunFor(0.5s);

        // The hero steps round the soldier, which turns too slowly to follow before the yoyo is there.
        const Vec3 facing = Normalized(Flat(hero->position() - soldier->position()));
        // Turns the direction from soldier to hero by the given angle and goes 3.5 units out. With
        // the soldier at z 4 and the hero at the origin, 0 degrees gives z 0.5 and 180 gives z
        // 7.5. Heights are flattened because MoveHero adds the hero's own.
        MoveHero(Flat(soldier->position()) + Euler(0, side, 0) * facing * 3.5f);
        const int hp = soldier->hp();
        yoyo->Throw(soldier->object());
        const auto ball = Scenes::Find<YoyoBall>();
        // Accepts a ball that no longer exists as well as one that was merely deactivated.
        EXPECT_TRUE(RunUntil([&] { return !ball || !ball->object().isActive(); }, 0.6s));
        EXPECT_EQ(soldier->hp() < hp, lands);

        // Removes the soldier and takes the hero back to the origin, so that the next side starts
        // from the same layout.
        soldier->object().Destroy();
        MoveHero({});
        RunFor(0.3s);
    }
}

TEST_F(ArmedEnemiesTest, AShieldCrashChargesThenDashesAndTheGuardComesBack) {
    const auto soldier = Spawn<EnemyCodeSoldier_Shield>("CodeSoldier_Shield", {0, 0, 3});
    ASSERT_TRUE(RunUntil([&] { return soldier->shieldWeapon->isShieldCrashStandbying(); }, 6s));
    EXPECT_FALSE(soldier->IsGuarding());
    EXPECT_TRUE(soldier->shieldWeapon->shieldCrashAimIndicator->isActive());
    // The dash gathers force for as long as the charge is held, so a reading half a second later
    // must be higher.
    const float force = soldier->shieldWeapon->currentDashForce();
    RunFor(0.5s);
    EXPECT_GT(soldier->shieldWeapon->currentDashForce(), force);

    EXPECT_TRUE(HeroGetsHurt(3s));
    EXPECT_TRUE(RunUntil([&] { return soldier->IsGuarding(); }, 3s));
    EXPECT_FALSE(soldier->shieldWeapon->shieldCrashEffectGroup->isActive());
}

TEST_F(ArmedEnemiesTest, AShieldSoldierKilledWhileChargingLeavesNoEffectBehind) {
    const auto soldier = Spawn<EnemyCodeSoldier_Shield>("CodeSoldier_Shield", {0, 0, 3});
    ASSERT_TRUE(RunUntil([&] { return soldier->shieldWeapon->isShieldCrashStandbying(); }, 6s));
    soldier->Kill(hero);
    // Read right after the kill: the charge, its effect and the barrier have to end with the
    // soldier, not a frame later.
    EXPECT_FALSE(soldier->shieldWeapon->isShieldCrashStandbying());
    EXPECT_FALSE(soldier->shieldWeapon->shieldCrashStandbyEffect->isActive());
    EXPECT_FALSE(soldier->shieldBarrier->isActivated());
}

// A blow breaks off the aim: the line goes, and once the soldier has recovered it takes its full aim again.
TEST_F(ArmedEnemiesTest, AGunnerHitWhileAimingAimsAgainFromTheStart) {
    for (const char* kind : {"CodeSoldier_Blaster", "CodeSoldier_MachineGun"}) {
        SCOPED_TRACE(kind);
        const auto soldier = Spawn<EnemyCodeSoldier>(kind, {0, 0, 4});
        // Spawn hands the soldier over before its first frame, so one is run ahead of asking for
        // its animator.
        Step();
        const auto facade = soldier->animationController.As<AnimatorController_CodeSoldier_Gunner>();
        ASSERT_TRUE(RunUntil([&] { return facade->aimLine->object().isActive(); }, 5s));
        // The listeners below hold this counter by reference, so the soldier is destroyed before
        // the loop body ends and the counter goes with it.
        int shots = 0;
        for (const auto& gun : soldier->GetAllInChildren<ProjectileWeapon>())
            gun->ProjectileSpawnedEvent.Subscribe([&] { ++shots; });

        Strike(*soldier);
        Step();
        EXPECT_FALSE(facade->aimLine->object().isActive());
        ASSERT_TRUE(RunUntil([&] { return !soldier->isHurt(); }, 1s));
        // Counted from the recovery: an aim that carried on from where the blow broke it off could
        // fire within this time, a full new one can't.
        RunFor(1.4s);  // less than either aim
        EXPECT_EQ(shots, 0) << "It fired without aiming anew.";
        EXPECT_TRUE(RunUntil([&] { return shots > 0; }, 2s));
        soldier->object().Destroy();
        Step();
    }
}

// Raised while unseen, a soldier's stopped animator keeps the bearing it had; a mercenary's takes the new one. Either
// takes it up once seen and told again.
TEST_F(ArmedEnemiesTest, AnUnseenSoldiersAnimatorKeepsItsAlertBearing) {
    for (const auto& [kind, follows] :
         {std::pair{"CodeSoldier_Baton", false}, std::pair{"CodeMercenary_Staff", true}}) {
        SCOPED_TRACE(kind);
        const auto guard = Spawn<GuardEnemy>(kind, {0, 0, 30});
        Step();
        const auto facade = guard->alertAnimator();
        // Brings the level down to 0 and lets it settle, so that the 0 or 1 read later comes from
        // the raise.
        facade->ToggleAlertState(false);
        RunFor(0.5s);
        // A disabled animator stands in for a guard out of sight.
        facade->animator->SetEnabled(false);
        facade->ToggleAlertState(true);
        RunFor(0.5s);
        EXPECT_EQ(facade->alertLevel(), 1);
        // The alert level itself rises to 1 for both kinds; what differs is the value that reaches
        // the stopped animator, still 0 for the soldier and 1 for the mercenary.
        EXPECT_EQ(facade->animator->GetFloat(AlertAnimatorController::AnimParam_AlertLevel), follows ? 1 : 0);
        // Seen again, the next call takes up the level it stands at, though it needs no tween to get there.
        facade->animator->SetEnabled(true);
        facade->ToggleAlertState(true);
        EXPECT_EQ(facade->animator->GetFloat(AlertAnimatorController::AnimParam_AlertLevel), 1);
        guard->object().Destroy();
        Step();
    }
}

// On a playable body the aim eases the camera ahead, and letting go gives the level's own offset back, not none.
TEST_F(ArmedEnemiesTest, ABlasterOnAHerosButtonGivesTheCameraItsOwnOffsetBack) {
    // Deliberately not zero, or a camera reset to no offset would pass for one given its own back.
    const Vec3 levelOffset{0, 0.5f, 0};
    camera().defaultTargetOffset = camera().targetOffset = levelOffset;
    const float turnSpeed = movement().faceRotationSpeed;
    const auto facade = hero->object().Add<AnimatorController_CodeSoldier_Blaster>();
    // The weapon is wired to the hero by hand, in the set-up callback, so owner, controller and
    // animator are in place before its first frame.
    const auto blaster = hero->object().Add<Weapon_CodeSoldierBlaster>([&](Weapon_CodeSoldierBlaster& weapon) {
        weapon.ownerEntity = hero;
        weapon.characterController = movement();
        weapon.animatorController = facade;
    });
    Step();

    blaster->OnActionButtonDown();
    EXPECT_FALSE(movement().canMove);
    // Holds the button for 30 frames, since the camera eases ahead over time and a single press
    // would hardly move it.
    for (int frame = 0; frame < 30; ++frame, Step()) blaster->OnActionButtonPressed();
    EXPECT_NE(camera().targetOffset, levelOffset);
    EXPECT_EQ(movement().faceRotationSpeed, blaster->playerFaceRotationSpeedWhileAiming);

    blaster->Cancel();
    // No frame runs after Cancel, so offset, turn speed and movement must be restored at once, not
    // eased back.
    EXPECT_EQ(camera().targetOffset, levelOffset);
    EXPECT_EQ(movement().faceRotationSpeed, turnSpeed);
    EXPECT_TRUE(movement().canMove);
}

}  // namespace
}  // namespace kova
