/*
 * Runs the laser robot from its template and checks how it picks a mode, times its lock attack,
 * changes modes and falls. A spawned robot waits in its start state, then goes on according to
 * whether it can see the hero; tests that need an attack at once set its debug switch instead.
 * From there they run the clock past the charge and watch the beams, the charge effects and the
 * heading of the ring.
 */
#include "engine/render/effects/ParticleSystem.h"
#include "game/bosses/laserarray/EnemyCodeBoss.h"
#include "game/enemies/EnemyTest.h"
#include "game/gadgets/weapons/LaserWeapon.h"
#include "game/level/hazards/Laser.h"

namespace kova {
namespace {

class LaserArrayTest : public EnemyTest {
public:
    /// The shipped robot, well away from the hero so that its beams don't matter unless a test wants them to.
    Ref<EnemyCodeBoss> SpawnBoss(Vec3 place = {0, 0, 30}) {
        const auto original = LoadTemplate<EnemyCodeBoss>("Bosses/LaserArray");
        const Ref<EnemyCodeBoss> boss =
            Pool::Spawn(original, place + original->spawnPositionOffset(), Euler(0, 180, 0));
        // This tenth of a second counts towards the robot's five-second start, so timings in the
        // tests begin at 0.1 s.
        RunFor(0.1s);
        return boss;
    }

    static bool AnyBeamOn(const EnemyCodeBoss& boss) {
        for (const auto& laser : boss.lasers())
            if (laser->laser->object().isActive()) return true;
        return false;
    }
    static bool AllCharging(const EnemyCodeBoss& boss) {
        // An empty list would count as charging, so the lock attack test first makes sure that
        // there are six lasers.
        for (const auto& laser : boss.lasers())
            if (!laser->chargeEffect->isPlaying()) return false;
        return true;
    }
};

TEST_F(LaserArrayTest, FiveSecondsInItTargetsTheSelectedHeroOrLocksWithoutOneWhenTheHeroIsHidden) {
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "seen");
        hero->SetInvisible(hidden);
        const auto boss = SpawnBoss();
        // With the spawn's 0.1 s this is 4.8 s, just before the change; the next wait leads to 5.2
        // s, just after it.
        RunFor(4.7s);
        EXPECT_TRUE(boss->stateMachine()->IsIn<EnemyCodeBoss_Start>());
        RunFor(0.4s);
        if (hidden) {
            EXPECT_TRUE(boss->stateMachine()->IsIn<EnemyCodeBoss_AtkModeLock>());
            EXPECT_FALSE(boss->currentTarget);
        } else {
            EXPECT_TRUE(boss->stateMachine()->IsIn<EnemyCodeBoss_Normal>());
            EXPECT_EQ(boss->currentTarget.get(), hero.get());
        }
        // Removed before the next round, so that two robots don't share the scene.
        boss->object().Destroy();
        RunFor(0.1s);
    }
}

TEST_F(LaserArrayTest, EachLockAttackChargesThenSweepsAndEndsOnItsOwnFasterEachTime) {
    const auto boss = SpawnBoss();
    ASSERT_EQ(boss->lasers().size(), 6u);
    // The charge shortens by 0.2 s each time; an attack lasts its duration (10, then capped at 5) plus the next charge.
    const struct {
        // Lengths traced: 10 + 1.8 = 11.8, then 5 + 1.6 = 6.6, then 5 + 1.4 = 6.4. The charge
        // added is already the shortened one for the next attack.
        float charge, length;
    } attacks[] = {{2, 11.8f}, {1.8f, 6.6f}, {1.6f, 6.4f}};
    for (const auto& attack : attacks) {
        SCOPED_TRACE(attack.charge);
        boss->DEBUGActivateLock = true;
        RunFor(0.02s);
        const double start = Time::now();
        EXPECT_FALSE(boss->DEBUGActivateLock) << "The switch would start another attack.";
        ASSERT_TRUE(boss->isLockAttacking());
        EXPECT_FLOAT_EQ(boss->lasers().front()->chargeDuration, attack.charge);

        // The two checks bracket the end of the charge: with 2 s they fall about 1.8 and 2.2 s in,
        // the first without a beam and the second with one.
        RunFor(std::chrono::duration<float>(attack.charge - 0.2f));
        EXPECT_TRUE(AllCharging(*boss)) << "The guns gave no warning.";
        EXPECT_FALSE(AnyBeamOn(*boss));
        RunFor(0.4s);
        EXPECT_TRUE(AnyBeamOn(*boss));

        const Vec3 before = boss->objLasers->forward();
        RunFor(1s);
        // A dot product below 0.9999 means that the ring has turned by more than about 0.8
        // degrees.
        EXPECT_LT(Dot(before, boss->objLasers->forward()), 0.9999f) << "The ring stood still.";

        ASSERT_TRUE(RunUntil([&] { return !boss->isLockAttacking(); }, 15s)) << "The attack never ended.";
        EXPECT_NEAR(Time::now() - start, attack.length, 0.1);
        EXPECT_FALSE(AnyBeamOn(*boss));
        const Vec3 after = boss->objLasers->forward();
        RunFor(1s);
        EXPECT_NEAR(Dot(after, boss->objLasers->forward()), 1, 1e-6) << "The ring turned on.";
    }
}

TEST_F(LaserArrayTest, TheSweepSpeedsUpToItsLimitAndHoldsThere) {
    const auto boss = SpawnBoss();
    // A high acceleration brings the spin to its limit in the short time after the two-second
    // charge.
    boss->lockSpinAccel = 400;
    boss->DEBUGActivateLock = true;
    RunFor(2.5s);
    EXPECT_FLOAT_EQ(boss->lockSpinVel, boss->lockSpinVelMax);
    // The sign of the acceleration turns during the sweep; the speed is checked again after that,
    // when it could begin to fall.
    ASSERT_TRUE(RunUntil([&] { return boss->lockSpinAccel < 0; }, 10s)) << "The spin never turned.";
    RunFor(0.5s);
    EXPECT_FLOAT_EQ(boss->lockSpinVel, boss->lockSpinVelMax) << "At its limit it ignores the reversal.";
}

TEST_F(LaserArrayTest, TheSweepGoesOnOnceTheLevelHasEnded) {
    const auto boss = SpawnBoss();
    boss->DEBUGActivateLock = true;
    // Three seconds take it past the two-second charge, so the sweep is under way when the game
    // ends.
    RunFor(3s);
    ASSERT_TRUE(boss->isLockAttacking());
    game().GameOver();
    ASSERT_NE(game().gameState(), GameState::Started);
    const Vec3 before = boss->objLasers->forward();
    RunFor(0.5s);
    EXPECT_LT(Dot(before, boss->objLasers->forward()), 0.9999f) << "The ring froze with its beams still on.";
}

TEST_F(LaserArrayTest, LeavingAnAttackModeAsksForDetectOnlyOnceTheChangeIsDone) {
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "seen");
        hero->SetInvisible(hidden);
        const auto boss = SpawnBoss();
        const auto landsIn = [&](const char* mode) {
            SCOPED_TRACE(mode);
            if (hidden)
                EXPECT_TRUE(boss->stateMachine()->IsIn<EnemyCodeBoss_AtkModeLock>());
            else
                EXPECT_TRUE(boss->stateMachine()->IsIn<EnemyCodeBoss_Normal>());
            // The previous state shows the route: ending up in the right mode isn't enough, it has
            // to have come there through Detect.
            EXPECT_TRUE(boss->stateMachine()->previousState().As<EnemyCodeBoss_Detect>());
        };
        // Out of melee or range into another mode, and from there through Detect to where Detect sends it.
        boss->ChangeStateMelee();
        // No time runs between this request and the check, so the whole chain of changes has to
        // finish within the call.
        boss->ChangeStateHarass();
        landsIn("melee");
        boss->ChangeStateRange();
        boss->ChangeStateCross();
        landsIn("range");
        boss->object().Destroy();
        RunFor(0.1s);
    }
}

TEST_F(LaserArrayTest, AFallenRobotStopsFiringAndStartsNoFurtherAttack) {
    const auto boss = SpawnBoss({0, 0, 6});
    boss->DEBUGActivateLock = true;
    RunFor(3s);
    ASSERT_TRUE(AnyBeamOn(*boss));
    boss->Kill(hero);
    RunFor(0.1s);
    EXPECT_FALSE(AnyBeamOn(*boss));
    EXPECT_FALSE(boss->isLockAttacking());
    EXPECT_TRUE(boss->object().isActive()) << "Its wreck should stay.";
    EXPECT_FALSE(boss->canHit()) << "Heroes would go on locking on to the wreck.";

    boss->DEBUGActivateLock = true;
    // Longer than the charge, so an attack started by the switch would have its beams on by now.
    RunFor(3s);
    EXPECT_FALSE(AnyBeamOn(*boss));
    EXPECT_FALSE(AllCharging(*boss));
}

// It stays where it fell, so it has to read as beaten: slumped, its eye out, smoking.
TEST_F(LaserArrayTest, AFallenRobotSlumpsGoesDarkAndSmokes) {
    const auto boss = SpawnBoss({0, 0, 6});
    const Ref<SceneObject> drum = boss->object().FindDescendant("Drum"), guns = boss->object().FindDescendant("Guns");
    const Ref<SceneObject> core = boss->object().FindDescendant("Core");
    // The search includes inactive objects, so the smoke is found even if it is switched off until
    // the robot falls.
    const auto smoke = boss->object().FindDescendant("Wreck")->GetInChildren<ParticleSystem>(Inactive::Include);
    ASSERT_TRUE(drum && guns && core && smoke);
    // The rest positions are read before the kill, as the fall is measured against them.
    const Vec3 drumRest = drum->localPosition(), gunsRest = guns->localPosition();

    boss->Kill(hero);
    RunFor(1.5s);
    EXPECT_LT(drum->localPosition().y, drumRest.y - 0.2f) << "The drum should sink.";
    // The tilt is measured from no rotation at all, not from a saved rest pose as the positions
    // are.
    EXPECT_GT(Angle(drum->localRotation(), kIdentity), 10) << "The drum should tip over.";
    EXPECT_LT(guns->localPosition().y, gunsRest.y - 0.2f) << "The ring should drop.";
    EXPECT_FALSE(core->isActiveInScene()) << "The eye should go dark.";
    EXPECT_TRUE(smoke->isPlaying()) << "The wreck should smoke.";
}

}  // namespace
}  // namespace kova
