/*
 * Runs melee soldiers, droids, drones, helpers and simple guards through whole fights: attacking,
 * being interrupted, losing the hero and going home. Enemies are spawned or built from parts at
 * set distances, and the tests then move or strike to force the next decision. A blow must cancel
 * what was under way, so several tests strike in mid-attack, check that nothing is left of it and
 * then wait for the enemy to attack again.
 */
#include "engine/navigation/Seeker.h"
#include "game/enemies/EnemyTest.h"
#include "game/enemies/core/EnemyHelpers.h"
#include "game/enemies/core/SimpleEnemy.h"
#include "game/enemies/droid/EnemyCodeDroidStates.h"
#include "game/enemies/robots/DroneVariants.h"
#include "game/enemies/soldier/CodeSoldierAnimators.h"
#include "game/enemies/soldier/EnemyCodeSoldier_Baton.h"
#include "game/entities/combat/HitBox.h"
#include "game/gadgets/projectiles/Grenade.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"

namespace kova {
namespace {

class FightingTest : public EnemyTest {
public:
    // Returns while the grenade is still a child of the droid, that is, in hand and not yet
    // thrown. With no chance of shooting, the droid is left to throw.
    Ref<EnemyCodeDroid> SpawnThrowingDroid() {
        const auto droid = Spawn<EnemyCodeDroid>("CodeDroid", {0, 0, 5});
        droid->shootProbability = 0;
        EXPECT_TRUE(RunUntil([&] { return bool(droid->GetInChildren<Grenade>()); }));
        return droid;
    }

    /// A plain guard that notices whoever comes within 4 units.
    Ref<SimpleEnemy> PlaceSimpleEnemy(Vec3 place, bool hasSeeker) {
        return Place<SimpleEnemy>(place + kUp * kCenterHeight, [&](SimpleEnemy& enemy) {
            enemy.movementSpeed = 3;
            enemy.object().Add<SphereCollider>([](SphereCollider& zone) {
                zone.SetIsTrigger(true);
                zone.SetRadius(4);
            });
            // Without this component the enemy has no means of finding a path, which the chase
            // test uses to tell a chaser from a rooted guard.
            if (hasSeeker) enemy.seeker = enemy.object().Add<Seeker>();
        });
    }
};

TEST_F(FightingTest, ABatonSoldierStrikesOneComboAndAnotherAfterBeingHit) {
    movement().mass = 1000;
    const auto soldier = Spawn<EnemyCodeSoldier_Baton>("CodeSoldier_Baton", {0, 0, 4});
    const auto baton = soldier->weapon->animatorController;
    std::vector<int> blows;
    baton->AttackStateEnterEvent.Subscribe([&] { blows.push_back(baton->currentHitCount); });

    RunFor(6s);
    // Six seconds leave time for a second combo, so exactly three blows show that the soldier
    // waits after its first.
    EXPECT_THAT(blows, testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(soldier->currentTarget, hero);

    Strike(*soldier);
    // The first blow sets off another combo; the test waits until that one has a live hit box and
    // then breaks it off with a second blow.
    ASSERT_TRUE(RunUntil([&] { return bool(soldier->GetInChildren<HitBox>()); }, 1.5s));
    Strike(*soldier);
    RunFor(0.2s);
    EXPECT_FALSE(soldier->IsAttacking());
    EXPECT_FALSE(soldier->GetInChildren<HitBox>()) << "The broken-off blow still hurts.";
}

TEST_F(FightingTest, AGrenadeLandsAtItsTargetUnlessTheThrowerIsHitFirst) {
    const auto droid = SpawnThrowingDroid();
    Strike(*droid);
    // The grenade in hand is gone as soon as its thrower is struck. The one awaited next is a new
    // throw, and its running countdown marks it as landed near the hero at the origin.
    EXPECT_FALSE(Scenes::Find<Grenade>());

    ASSERT_TRUE(RunUntil([] { return Scenes::Find<Grenade>() && Scenes::Find<Grenade>()->explosionCountdown() > 0; }));
    EXPECT_LT(Length(Flat(Scenes::Find<Grenade>()->position())), 1.2f);
    EXPECT_TRUE(HeroGetsHurt(1.5s));
}

TEST_F(FightingTest, ADroidKilledInMidThrowFightsAgainOnceRevived) {
    const auto droid = SpawnThrowingDroid();
    Place<EntityRevivalPoint>({0, 0, 3}, [&](EntityRevivalPoint& point) {
        point.entities = {droid};
        // The point serves as its own place of revival, so the droid comes back at z 3, facing the
        // hero.
        point.revivalPoints = {point.object()};
        point.object().SetPose({0, 0.75f, 3}, Euler(0, kFacingSouth, 0));
    });
    Step();
    droid->Kill();
    // Searches inactive children too, so a grenade that was merely switched off would be found.
    EXPECT_FALSE(droid->GetInChildren<Grenade>(Inactive::Include));

    RunFor(3.1s);
    EXPECT_EQ(droid->hp(), droid->hpMax);
    droid->SetCurrentTarget(hero);
    EXPECT_TRUE(HeroGetsHurt());
}

TEST_F(FightingTest, ARevivalPointWithoutPlacesComplains) {
    const auto dummy = PlaceDummy({5, 0, 0});
    Place<EntityRevivalPoint>({}, [&](EntityRevivalPoint& point) { point.entities = {dummy}; });
    Step();
    dummy->Kill();
    RunFor(3.1s);
    ExpectError("no revival points");
}

TEST_F(FightingTest, ADroidThatCannotReachItsPostStandsStill) {
    MoveHero({0, 0, -10});
    BuildWall({-22, 0, 8}, {22, 0, 9});
    const auto droid = Spawn<EnemyCodeDroid>("CodeDroid", {0, 0, 4});
    Step(2);
    // The new post is behind the wall. The droid can follow it sideways towards x 6 but not
    // across, so it should end up beyond x 4 and at rest, not pushing on.
    droid->startPosition = {6, 0, 12};
    RunFor(6s);
    EXPECT_GT(droid->position().x, 4);
    EXPECT_THAT(droid->velocity(), IsNear(kZero));
}

TEST_F(FightingTest, AKillerDroneIsDisarmedByABlowThatBreaksDefense) {
    const auto killer = Spawn<EnemyCodeDroneKiller>("CodeDroneKiller_Lv2", {0, 0, 3});
    ASSERT_TRUE(RunUntil([&] { return killer->readyToSelfDestruct(); }));
    RunFor(0.6s);
    killer->ApplyDamage({.amount = 1, .attacker = hero, .breakDefense = true});
    EXPECT_FALSE(killer->warningCircles->isActive());

    // Together with the 0.6 s before the blow, 1.4 s have passed since the drone was ready, and
    // the hero is unhurt. The blow just delays it: within another second it must go off after all.
    RunFor(0.8s);
    EXPECT_EQ(hero->hp(), kHeroHp);
    EXPECT_TRUE(HeroGetsHurt(1s));
}

TEST_F(FightingTest, ADroneGoesHomeAndForgets) {
    const Vec3 post{0, 0, 5};
    const auto drone = Spawn("CodeLightWheeler", post);
    // The hero, and the camera with them, moves far away below; the drone has to keep updating out
    // of view to get home.
    drone->updateWhenVisibleOnly = false;
    ASSERT_TRUE(RunUntil([&] { return drone->IsNearerThan(2, kZero); }));
    MoveHero({0, 0, -12});
    RunFor(10s);
    EXPECT_FALSE(drone->currentTargetPosition);
    EXPECT_TRUE(drone->IsNearerThan(2.5f, post));
    // Back at its post it also takes up the direction it was spawned with.
    EXPECT_THAT(drone->forward(), IsNear(kBack));
}

TEST_F(FightingTest, AnAutomaticBurstOutlastsATargetThatStepsAwayByItsMinimum) {
    // Disabled, so that it doesn't pick or drop targets by itself; the test sets its target by
    // hand.
    const auto enemy = Place<GenericEnemy>({0, 5, 0}, [&](GenericEnemy& enemy) { enemy.SetEnabled(false); });
    const auto gun = Place("Enemies/Weapons/Gun", {0, 5, 0})->Get<ProjectileWeapon>();
    Place<EnemyRangedWeaponAutoFireController>({}, [&](auto& control) {
        control.enemy = enemy;
        control.weapon = gun;
        control.firingInterval = 0.3f;
    });
    int shots = 0;
    gun->ProjectileSpawnedEvent.Subscribe([&] { ++shots; });

    enemy->currentTarget = hero;
    RunFor(0.2s);
    MoveHero({10, 0, 0});
    RunFor(3s);
    // The target leaves after 0.2 s, less than one firing interval, yet the burst goes on to four
    // shots. At 0.3 s apart these span 0.9 s, so the 3 s would leave ample time for a fifth.
    EXPECT_EQ(shots, 4);
}

TEST_F(FightingTest, AHelperFollowsItsOwnerAndFightsForThem) {
    const auto helper = Spawn("HelperDroid", {1, 0, 0});
    helper->object().Add<BecomeHelper>()->Initialize(hero);
    RunFor(0.5s);
    ASSERT_TRUE(WalkTo({10, 0, 0}));
    RunFor(2s);
    EXPECT_TRUE(helper->IsNearerThan(2.5f, hero->position()));

    // Spawned facing away from the hero, who does nothing from here on, so the kill counted below
    // is the helper's.
    Spawn("CodeBot", {10, 0, 5}, 0);
    EXPECT_TRUE(RunUntil([] { return game().enemyKillCount == 1; }));
    EXPECT_FALSE(helper->isDestroyed());
}

TEST_F(FightingTest, ASimpleEnemyChasesOnlyWithASeekerAndThenReturns) {
    const auto chaser = PlaceSimpleEnemy({0, 0, 4}, true);
    const auto rooted = PlaceSimpleEnemy({4, 0, 0}, false);
    Strike(*rooted);
    ASSERT_TRUE(RunUntil([&] { return chaser->IsNearerThan(1.5f, kZero); }));
    // It was struck and the hero is at the edge of its zone, yet without a seeker it stays on
    // guard.
    EXPECT_TRUE(rooted->machine()->IsIn<SimpleEnemy_Guard>());

    MoveHero({0, 0, -8});
    RunFor(3s);
    EXPECT_TRUE(chaser->IsNearerThan(0.6f, chaser->guardPosition));
}

}  // namespace
}  // namespace kova
