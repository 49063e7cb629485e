/*
 * Fires shots, grenades, balls and lasers at dummies and checks damage, flight paths and timing.
 * The fixture's gun reports each shot through an event, and the shots list keeps them in firing
 * order, so shots.back() is the latest one. Many tests use a pool of one, which makes a later
 * spawn return the instance that was killed before; state left over from its last flight then
 * shows up as a difference. Dummies start with 50 hp, which the plain numbers in the checks rely
 * on.
 */
#include "game/gadgets/projectiles/Projectile.h"

#include "engine/physics/Collider.h"
#include "game/gadgets/gadgets/BounceBallGadget.h"
#include "game/gadgets/gadgets/Shield.h"
#include "game/gadgets/projectiles/DanmakuProjectile.h"
#include "game/gadgets/projectiles/Grenade.h"
#include "game/gadgets/projectiles/SlashWave.h"
#include "game/gadgets/projectiles/TrackingProjectile.h"
#include "game/gadgets/weapons/EntityWeapon_ProjectileWeapon.h"
#include "game/gadgets/weapons/LaserWeapon.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

class ProjectileTest : public EngineTest {
protected:
    // The gun is placed by its member initializer, which runs before this body, so it can be
    // subscribed to here.
    ProjectileTest() {
        gun->ProjectileSpawnedEvent.Subscribe([this](Projectile& fired) { shots.push_back(fired); });
    }

    Ref<Entity> PlaceDummy(Vec3 position) { return Place("Tests/Range/Dummy", position)->Get<Entity>(); }

    /// Gives a template a pool of one, so that every spawn is the same instance.
    template <class T>
    static Ref<T> Pooled(std::string_view path) {
        Pool::Create(LoadTemplate(path), 1);
        return LoadTemplate<T>(path);
    }

    // Covers both ways a shot can end: a destroyed one makes the reference false, a recycled one
    // is merely inactive.
    static bool IsOut(Ref<Component> shot) { return shot && shot->object().isActive(); }

    Ref<ProjectileWeapon> gun = Place("Tests/Range/Gun")->Get<ProjectileWeapon>();
    std::vector<Ref<Projectile>> shots;
};

TEST_F(ProjectileTest, HitRulesFollowOwnerAndSides) {
    using enum EntityTag;
    struct Case {
        const char* name;
        bool isOwned;
        EntityTag targetTag;
        bool isGhost;
        int damage;
        bool reportsHit, showsEffect, fliesOn;
    };
    // The enemy case multiplies the shot's 3 damage by the shooter's 2.5, which makes 7.5 and is
    // counted as 8. Without an owner there is no multiplier and the damage stays 3.
    const Case cases[] = {
        {"enemy", true, Enemy, false, 8, true, true, false},
        {"team mate", true, Player, false, 0, false, false, false},
        {"ghost", true, Enemy, true, 0, false, false, true},
        {"ownerless, both untagged", false, Untagged, false, 3, true, false, false},
    };
    const Ref<Entity> shooter = gun->ownerEntity;
    shooter->attackMultiplier = 2.5f;
    // With a single spark in the pool, none waiting means that the hit effect is being shown.
    const Ref<SceneObject> spark = Pooled<Component>("Tests/Range/Spark")->object();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<Entity> target = PlaceDummy({0, 0, 5});
        target->entityTag = c.targetTag;
        target->ignoreDamageCollision = c.isGhost;
        target->ignoreDamageCollisionLayers = LayerMask::All();
        gun->ownerEntity = c.isOwned ? shooter : nullptr;

        gun->Fire();
        bool wasHitReported = false;
        // Subscribed after Fire, which works because the target is 5 units away and can't be hit
        // before time runs.
        shots.back()->HitTargetEvent.Subscribe(target, [&] { wasHitReported = true; });
        RunFor(0.2s);

        EXPECT_EQ(target->hpMax - target->hp(), c.damage);
        EXPECT_EQ(wasHitReported, c.reportsHit);
        EXPECT_EQ(Pool::CountWaiting(spark) == 0, c.showsEffect);
        EXPECT_EQ(IsOut(shots.back()), c.fliesOn);
        target->object().Destroy();
        // Puts the spark back, or the next case would find the pool empty and take that for an
        // effect of its own.
        Pool::RecycleAll(spark);
        RunFor(0.5s);
    }
}

TEST_F(ProjectileTest, ADeadShotHitsNothingMoreAndDiesOnce) {
    // Pooling keeps the dead shot as an object, so it can still be sent a hit and a second Kill
    // below.
    Pooled<Projectile>("Tests/Range/Shot");
    const auto near = PlaceDummy({0, 0, 5});
    const auto far = PlaceDummy({0, 0, 5.1f});

    gun->Fire();
    int deaths = 0;
    shots.back()->DeathEvent.Subscribe([&] { ++deaths; });
    RunFor(0.2s);
    // Delivers the second hit by hand, as if the dead shot had touched the far dummy too.
    shots.back()->TriggerEnter(*far->Get<Collider>(), true);
    shots.back()->Kill();

    EXPECT_EQ(near->hp(), 47);
    EXPECT_EQ(far->hp(), 50);
    EXPECT_EQ(deaths, 1);
}

TEST_F(ProjectileTest, APooledShotsTenthFlightIsLikeItsFirst) {
    for (const char* path : {"Tests/Range/Shot", "Tests/Range/Homing", "Tests/Range/Danmaku", "Shots/Stone",
                             "Shots/ChargedBeam", "Shots/Lollipop"}) {
        SCOPED_TRACE(path);
        gun->projectileTemplate = Pooled<Projectile>(path);
        gun->projectileLifeMultiplier = 2;
        // Multipliers other than 1 expose values that pile up on reuse: halving a speed that was
        // already halved would give a quarter in the second flight.
        gun->projectileSpeedMultiplier = 0.5f;
        shots.clear();

        std::vector<std::vector<Vec3>> flights(10);
        for (std::vector<Vec3>& flight : flights) {
            gun->Fire({1, 0, 1});
            for (; IsOut(shots.back()); Step()) flight.push_back(shots.back()->position());
        }
        // Proves that a single instance made all ten flights, without which the comparison of
        // paths would say nothing about reuse.
        EXPECT_EQ(shots.front(), shots.back());
        // Rules out flights that match just because the shot hardly moved.
        EXPECT_GT(Length(flights.front().back()), 3);
        EXPECT_EQ(flights.front(), flights.back());
    }
}

TEST_F(ProjectileTest, AnOwnerlessGunClearsTheLastShootersMarks) {
    Pooled<Projectile>("Tests/Range/Shot");
    gun->Fire();
    shots.back()->Kill();

    gun->ownerEntity = nullptr;
    gun->Fire();
    EXPECT_FALSE(shots.back()->ownerEntity);
    EXPECT_EQ(shots.back()->entityTag, EntityTag::Untagged);
}

TEST_F(ProjectileTest, GunsFireByThemselvesAndInGroupsOnlyWhileEnabled) {
    gun->autoFire = true;
    RunFor(1.2s);
    EXPECT_EQ(shots.size(), 3u);

    const auto group = Place<ProjectileWeaponGroup>();
    gun->autoFire = false;
    // The same gun is listed twice, so one call fires two shots and the total goes from 3 to 5.
    group->weapons = {gun, gun};
    // Disabling the group doesn't stop a direct Fire; disabling the gun does, as the last check
    // shows.
    group->SetEnabled(false);
    group->Fire();
    EXPECT_EQ(shots.size(), 5u);

    gun->SetEnabled(false);
    group->Fire();
    EXPECT_EQ(shots.size(), 5u);
}

TEST_F(ProjectileTest, AHomingShotFindsATargetOffItsLine) {
    // The target is 8 units aside and 4 ahead, so a shot that kept to a straight line forward
    // would miss it.
    const auto target = PlaceDummy({8, 0, 4});
    const auto launcher = Place<TrackingProjectileWeapon>();
    launcher->firingPoint = launcher->object();
    launcher->projectileTemplate = LoadTemplate<Projectile>("Tests/Range/Homing");
    launcher->target = target->object();

    launcher->Fire();
    EXPECT_TRUE(RunUntil([&] { return target->hp() < 50; }, 2s));
}

TEST_F(ProjectileTest, DanmakuRampsAfreshInEachFlightAndForgetsPendingCalls) {
    gun->projectileTemplate = Pooled<Projectile>("Tests/Range/Danmaku");
    gun->Fire();
    const auto shot = shots.back().As<DanmakuProjectile>();
    int arrivals = 0;
    shot->targetVelocityReachedEvent.Subscribe([&] { ++arrivals; });
    shot->targetVelocityReachedEventDelay = 0.2f;

    RunFor(0.5s);
    EXPECT_THAT(shot->velocity(), IsNear({0, 0, 2}));
    // The target speed has been reached but the 0.2 second delay is still running. The pending
    // call must die with the shot, so no arrival is counted in the second that follows.
    shot->Kill();
    RunFor(1s);
    EXPECT_EQ(arrivals, 0);

    // The pool of one returns the same shot with its listener still attached, so this flight must
    // ramp up again from the start and count exactly one arrival.
    gun->Fire(kRight);
    RunFor(0.9s);
    EXPECT_THAT(shot->velocity(), IsNear({2, 0, 0}));
    EXPECT_EQ(arrivals, 1);
}

TEST_F(ProjectileTest, ASlashWaveFiresFromEveryPointForItsRootEntity) {
    const auto sword = SceneObject::Create("Sword", gun->object());
    const auto left = Place("Tests/Range/Spark", kLeft, LookRotation(kLeft));
    const auto right = Place("Tests/Range/Spark", kRight, LookRotation(kRight));
    // The settings are made in the callback so that they are in place when the wave fires on
    // activation. The shots are expected straight after Add, without a step.
    sword->Add<SlashWave>([&](SlashWave& wave) {
        wave.slashWaveTemplate = gun->projectileTemplate;
        wave.firingPoints = {left, right};
        wave.fireAllDirection = wave.fireOnActivation = true;
        wave.ProjectileSpawnedEvent.Subscribe([this](Projectile& fired) { shots.push_back(fired); });
    });

    ASSERT_EQ(shots.size(), 2u);
    EXPECT_THAT(shots[0]->velocity(), IsNear({-60, 0, 0}));
    EXPECT_THAT(shots[1]->velocity(), IsNear({60, 0, 0}));
    // The sword is a child of the gun's object and is given no owner of its own, so the owner must
    // come from further up.
    EXPECT_EQ(shots[1]->ownerEntity, gun->ownerEntity);
}

TEST_F(ProjectileTest, AGrenadeBlastsItsRadiusAndComesBackSmallAfterAnEarlyDeath) {
    const auto grenadeTemplate = Pooled<Grenade>("Tests/Range/Grenade");
    const auto near = PlaceDummy({2, 0, 10});
    const auto far = PlaceDummy({4, 0, 10});

    const Ref<Grenade> grenade = Pool::Spawn(grenadeTemplate, Vec3(0, 0, 10));
    grenade->ownerEntity = gun->ownerEntity;
    gun->ownerEntity->attackMultiplier = 2;
    // The fuse is pinned between 0.9 and 1.1 seconds. The radius lies between the dummies'
    // distances of 2 and 4 units, so just the near one is hurt.
    RunFor(0.9s);
    EXPECT_EQ(near->hp(), 50);
    RunFor(0.2s);
    EXPECT_EQ(near->hp(), 44);
    EXPECT_EQ(far->hp(), 50);

    Pool::Spawn(grenadeTemplate, Vec3(0, 0, 30));
    Step();
    grenade->Kill();
    // Changes the one pooled instance, so the next spawn has no countdown of its own. If the
    // earlier countdown were still pending, it would end this grenade within the 2 seconds below.
    grenade->countdownOnActivation = false;
    Pool::Spawn(grenadeTemplate, Vec3(0, 0, 30));
    RunFor(2s);
    EXPECT_TRUE(IsOut(grenade));
    EXPECT_THAT(grenade->object().localScale(), IsNear(Vec3(grenade->inactiveScale)));
}

TEST_F(ProjectileTest, EachGrenadeOfAChainReactionExplodesOnce) {
    const auto grenadeTemplate = Pooled<Grenade>("Tests/Range/Grenade");
    int explosions = 0;
    Ref<Grenade> grenade;
    for (const float x : {-1.f, 0.f, 1.f}) {
        grenade = Pool::Spawn(grenadeTemplate, Vec3(x, 0, 10));
        grenade->explosionDamage = 100;
        grenade->OnEntityDeath.Subscribe([&explosions] { ++explosions; });
    }
    Step();

    grenade->Kill();
    // Three is reached without a step, so the whole chain runs inside Kill. A grenade set off
    // again by its neighbours would push the count higher.
    EXPECT_EQ(explosions, 3);
}

TEST_F(ProjectileTest, AShieldKnocksAGrenadeBack) {
    const auto shield = Place<Shield>({0, 0, 5});
    shield->object().Add<BoxCollider>()->SetIsTrigger(true);
    const auto grenade = Place("Tests/Range/Grenade", {0, 0, 7})->Get<Grenade>();
    // At 8 units a second the grenade covers the 2 units to the shield in 0.25 seconds, so the
    // check at 0.4 comes after the knock.
    grenade->SetVelocity({0, 0, -8});

    RunFor(0.4s);
    EXPECT_THAT(grenade->velocity(), IsNear({0, 0, shield->deflectForce}));
}

TEST_F(ProjectileTest, ABounceBallEndsOnTheWallAfterItsLastBounce) {
    Place("Tests/Range/Wall", {0, 0, 12});
    Place("Tests/Range/Wall", {0, 0, 8});
    const auto ball = Pool::Spawn(LoadTemplate<BounceBall>("Shots/BounceBall"), Vec3(0, 0, 10));
    ball->Initialize();
    ball->SetMovementDirection({0.3f, 0, 1});

    int turns = 0;
    for (float heading = 1; IsOut(ball); Step()) {
        ASSERT_NEAR(ball->position().z, 10, 2.3f);
        // A turn is counted when the speed along z opposes the expected heading, which then flips:
        // -1 after odd turns, 1 after even ones. The impact that ends the ball brings no turn and
        // isn't counted.
        if (ball->velocity().z * heading < 0) heading = ++turns % 2 ? -1 : 1;
    }
    EXPECT_EQ(turns, LoadTemplate<BounceBall>("Shots/BounceBall")->maxBounceCount);
}

TEST_F(ProjectileTest, ALaserBurnsOnlyAfterAnUnbrokenCharge) {
    const auto laser = Place("Tests/Range/Laser")->Get<LaserWeapon>();
    const auto target = PlaceDummy({0, 0, 5});
    laser->Activate();
    RunFor(0.4s);
    laser->Deactivate();
    // The two charges add up to 0.8 seconds but neither lasts longer than 0.4, so the target must
    // be unhurt.
    laser->Activate();
    RunFor(0.4s);
    EXPECT_EQ(target->hp(), 50);

    // Activating a laser that is already charging must not restart it: 0.6 unbroken seconds have
    // passed at the next check, and the first burn is due.
    laser->Activate();
    RunFor(0.2s);
    EXPECT_EQ(target->hp(), 49);
    laser->Deactivate();
    RunFor(1s);
    EXPECT_EQ(target->hp(), 49);
}

TEST_F(ProjectileTest, AnOverheatedGunStaysLockedUntilItIsCold) {
    const auto blaster = Place<EntityWeapon_ProjectileWeapon>();
    blaster->heatDownRate_Overheat = 0.5f;
    blaster->isFiring = true;
    Step();
    int frames = 0;
    // Heat is added once a frame, so the count of about 300 is how many frames of firing lead to
    // overheating.
    for (; !blaster->isOverheat(); ++frames, Step()) blaster->HeatUp();
    EXPECT_NEAR(frames, 300, 2);

    blaster->isFiring = false;
    // At a rate of 0.5 a second the gun needs about 2 seconds to cool, so it is still locked at
    // 1.9 and free at 2.1.
    RunFor(1.9s);
    EXPECT_TRUE(blaster->isOverheat());
    RunFor(0.2s);
    EXPECT_FALSE(blaster->isOverheat());
}

}  // namespace
}  // namespace kova
