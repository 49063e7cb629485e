/*
 * Checks how enemies come to know of the hero, pass that on and lose it again, by sight, smell,
 * alarm, noise and chase. Enemies are placed at chosen distances and yaws around a hero who stands
 * at the origin unless a test moves him. Simulated time is then run in measured stretches, and the
 * result is read from the enemy's target, its last known target position or its state machine. The
 * waits matter as much as the states, since many checks pin down when something happens as well as
 * whether it does.
 */
#include "game/enemies/EnemyTest.h"
#include "game/enemies/core/Alerts.h"
#include "game/enemies/robots/EnemyCodeTurret.h"
#include "game/enemies/soldier/EnemyCodeSoldierStates.h"
#include "game/entities/status/StatusEffectController.h"
#include "game/gadgets/weapons/LaserWeapon.h"
#include "game/level/switching/Door.h"

namespace kova {
namespace {

using StealthTest = EnemyTest;

TEST_F(StealthTest, OnlyWhatIsInTheConeInRangeAndVisibleIsNoticed) {
    const struct {
        const char* kind;
        Vec3 place;
        float yaw;
        bool isInvisible, isNoticed;
    } cases[] = {
        {"CodeDroid", {0, 0, 5}, 180, false, true},
        {"CodeDroid", {0, 0, 5}, 120, false, false},
        {"CodeDroid", {0, 0, 2}, 0, false, false},
        {"CodeDroid", {0, 0, 7}, 180, false, false},
        {"CodeDroid", {0, 0, 5}, 180, true, false},
        {"CodeCatHunter", {0, 0, 5}, 180, true, true},
        // A cat hunter's nose reaches round behind it, and further than a droid's eyes.
        {"CodeCatHunter", {0, 0, 5}, 0, true, true},
        {"CodeCatHunter", {0, 0, 8.5f}, 0, false, true},
        {"CodeCatHunter", {0, 0, 11}, 180, true, false},
    };
    // Enemies stand on +Z, so yaw 180 looks straight at the hero, 120 looks 60 degrees past him
    // and 0 turns its back. A droid facing him notices at 5 but not at 7, while a cat hunter
    // notices from behind at 8.5 and no longer at 11.
    for (const auto& [kind, place, yaw, isInvisible, isNoticed] : cases) {
        hero->SetInvisible(isInvisible);
        const auto enemy = Spawn(kind, place, yaw);
        RunFor(0.3s);
        EXPECT_EQ(bool(enemy->currentTarget), isNoticed) << kind << " at " << place.z << " facing " << yaw;
        // The enemy goes before the next case begins, so that no other one is there to alert its
        // successor.
        enemy->object().Destroy();
    }
}

TEST_F(StealthTest, ANearerHeroTakesOverAndAStunMakesItForget) {
    const auto turret = Spawn("CodePod", {0, 0, 6});
    turret.As<EnemyCodeTurret>()->canRotate = false;
    ASSERT_TRUE(RunUntil([&] { return turret->currentTarget == hero; }));

    // The mate stands about 3 units from the pod and the hero 6, so the pod has to change over
    // although the hero is still in view.
    const auto mate = SpawnHero(CharacterId::Dunmo, {0.5f, 0, 3});
    EXPECT_TRUE(RunUntil([&] { return turret->currentTarget == mate; }, 0.3s));

    turret->statusEffectController->AddStatusAilment(StatusAilmentType::Stun, 1);
    // The check falls halfway through a stun of 1 second. Later, the pod could have picked a
    // target again.
    RunFor(0.5s);
    EXPECT_FALSE(turret->currentTarget);
}

TEST_F(StealthTest, AnAlarmTravelsOneHopAtATime) {
    std::vector<Ref<GenericEnemy>> chain{Spawn("CodeDroid", {0, 0, 4})};
    // The droids stand 5 apart, and these three face away from the hero, so what they learn has to
    // come from a neighbour.
    for (const float x : {5.f, 10.f, 15.f}) chain.push_back(Spawn("CodeDroid", {x, 0, 4}, 0));
    chain[3]->shouldIgnoreAlertOnTargetDetected = true;
    const auto alarmed = [&] {
        return std::ranges::count_if(chain, [](auto& enemy) { return bool(enemy->lastTargetPosition); });
    };

    ASSERT_TRUE(RunUntil([&] { return alarmed() == 1; }));
    RunFor(0.3s);
    // Two know after 0.3 s and three after 0.9 s, so the alarm takes time at every droid it
    // passes. The fourth ignores such alerts and keeps the count at three.
    EXPECT_EQ(alarmed(), 2);
    RunFor(0.6s);
    EXPECT_EQ(alarmed(), 3);
}

TEST_F(StealthTest, NoiseDrawsASoldierUnlessAWallIsBetween) {
    // Twelve units back, the hero is out of the way, which leaves the noise as the thing that
    // draws a soldier.
    MoveHero({0, 0, -12});
    // The wall fills x from -4 to -3 and so cuts the line from the noise at x = 0 to the soldier
    // at x = -6. The other soldier, at x = 5, has nothing in between. Both look away from the
    // noise.
    BuildWall({-4, 0, 0}, {-3, 0, 10});
    const auto hearing = Spawn<EnemyCodeSoldier>("CodeSoldier_Baton", {5, 0, 5}, 90);
    const auto walledOff = Spawn<EnemyCodeSoldier>("CodeSoldier_Baton", {-6, 0, 5}, -90);
    RunFor(0.5s);

    const Ref<SceneObject> noise = Place("Kit/Noise", {0, 0, 5});
    // The second round reuses the same soldiers and noise, so it passes only if the soldier has
    // gone back to his post and can be drawn a second time.
    for (int round = 0; round < 2; ++round) {
        noise->SetActive(true);
        RunFor(0.9s);
        EXPECT_TRUE(hearing->stateMachine()->IsIn<EnemyCodeSoldierState_Inspect>());
        EXPECT_TRUE(hearing->IsNearerThan(1, hearing->startPosition)) << "It should look before it walks.";
        EXPECT_TRUE(walledOff->stateMachine()->IsIn<EnemyCodeSoldierState_Idle>());

        EXPECT_TRUE(RunUntil([&] { return hearing->IsNearerThan(2, noise->position()); }));
        RunFor(7s);
        EXPECT_TRUE(hearing->IsNearerThan(1, hearing->startPosition));
    }
}

// A chaser who hardly gets on is stuck, and gives up after a second. How far he must get is set for a 60th of a
// second: a slow phone's longer frame must not let the same crawl pass for a run, at any rate.
TEST_F(StealthTest, AChaserWhoHardlyGetsOnGivesUpAsSoonAtEveryFrameRate) {
    const auto givesUpAfter = [&](double rate) {
        MoveHero(kZero);
        const auto soldier = Spawn<EnemyCodeSoldier>("CodeSoldier_Baton", {0, 0, 5.5f});
        soldier->runSpeed = 2;  // under the 3 units a second that count as getting on
        Step(1);
        const auto isSeeking = [&] { return soldier->stateMachine()->IsIn<EnemyCodeSoldierState_Seek>(); };
        EXPECT_TRUE(RunUntil(isSeeking, 3s));
        // The rate changes once the chase is on and is put back before the soldier goes, so
        // spotting the hero runs at 60 in every call and the chase alone is timed at the given
        // rate.
        frameTime = 1 / rate;
        const double started = Time::now();
        EXPECT_TRUE(RunUntil([&] { return !isSeeking(); }, 3s)) << rate << " fps";
        const double seeking = Time::now() - started;
        frameTime = 1.0 / 60;
        soldier->object().Destroy();
        Step(2);
        return seeking;
    };
    const double tuned = givesUpAfter(60);
    // A frame at 15 fps lasts 0.067 s, so the tolerance of 0.1 s allows for giving up about one
    // frame late, but not for a chase that drags on.
    for (const double rate : {15, 30, 120}) EXPECT_NEAR(givesUpAfter(rate), tuned, 0.1) << rate << " fps";
}

TEST_F(StealthTest, ATurretStandsDownWhenItsTargetHidesOrLeaves) {
    const auto turret = Spawn<EnemyCodeTurret>("CodeTwinLaserTurret", {0, 0, 4});
    turret->updateWhenPotentialTargetExistedOnly = true;
    const auto isBurning = [&] { return turret->lasers[0]->isActivated(); };
    // All three have to hold at the same moment: a turret that scouts with its laser or its
    // warning still on has not stood down.
    const auto hasStoodDown = [&] {
        return turret->stateMachine()->IsIn<EnemyCodeTurret_Scout>() && !isBurning() &&
               !turret->startShootIndicator->isActive();
    };

    ASSERT_TRUE(RunUntil(isBurning));
    MoveHero({0, 0, -4});
    EXPECT_TRUE(RunUntil(hasStoodDown, 0.2s));

    MoveHero(kZero);
    ASSERT_TRUE(RunUntil(isBurning));
    BuildWall({-3, 0, 1.5f}, {3, 0, 2});
    // Hidden behind the wall, the hero is still the target after 0.8 s and must be given up by 1.2
    // s. Moving out of reach, above, ends it within 0.2 s.
    RunFor(0.8s);
    EXPECT_TRUE(turret->currentTarget);
    EXPECT_TRUE(RunUntil(hasStoodDown, 0.4s));
}

TEST_F(StealthTest, AnAlertZoneLocksItsDoorUntilTheAlarmHasDiedDown) {
    const auto door = Place<Door>({10, 0, 0}, [](Door& door) { door.isOpenedInitially = true; });
    const auto meter = Place("Kit/AlertMeter")->Get<AlertLevelIndicator>();
    // The zone is given its door but not the meter. Hanging the meter under the door is the one
    // link this test makes between them.
    meter->object().SetParent(door->object());
    const auto zone = Place("Kit/AlertZone", {0, 0, 4})->Get<EnemyAlertZone>();
    zone->doors = {door};
    zone->alertLevelRegressionRate = 0.2f;
    const auto guard = Spawn("CodePod", {0, 0, 4});

    ASSERT_TRUE(RunUntil([&] { return zone->alertLevel() == 1; }));
    EXPECT_FALSE(door->isOpened());

    guard->Kill();
    RunFor(3.5s);
    // At 0.2 a second, a fall from 100% to 50% takes 2.5 s, so the level has to hold for about 1 s
    // after the guard's death. The rest takes another 2.5 s, which puts zero near 6 s, just before
    // the last check at 6.1 s.
    EXPECT_THAT(meter->alertLevelPercentText(), testing::AnyOf("50%", "51%"));
    EXPECT_FALSE(door->isOpened());
    RunFor(2.6s);
    EXPECT_TRUE(door->isOpened());
}

}  // namespace
}  // namespace kova
