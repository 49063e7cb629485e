/*
 * Plays enemy spawning through in a live scene, from ambush triggers and door keepers to waves,
 * their scheduler and drop zones. Enemies are spawned first and then handed to a trigger or wave,
 * which must keep them out of the scene until it goes off. Progress is read by counting the
 * GenericEnemy objects that the scene search finds, so a count of 0 means that nothing has been
 * released yet. Deaths are dealt by hand, to show what a door, a spawner or a zone does in answer.
 */
#include "game/enemies/EnemyTest.h"
#include "game/enemies/spawning/EnemyDropZone.h"
#include "game/enemies/spawning/EnemyTriggers.h"
#include "game/enemies/spawning/EnemyWave.h"
#include "game/enemies/spawning/EnemyWavesSpawner.h"
#include "game/level/switching/Door.h"

namespace kova {
namespace {

class SpawningTest : public EnemyTest {
public:
    const Vec3 farOff{15, 0, 15};

    Ref<EnemyActivationWave> PlaceWave(Ref<Enemy> enemy) {
        const auto wave = Place("Kit/Wave")->Get<EnemyActivationWave>();
        // The null ahead of the enemy makes every wave built here also prove that an empty entry
        // is passed over.
        wave->enemies = {nullptr, enemy};
        return wave;
    }

    static int CountEnemies() { return int(Scenes::FindAll<GenericEnemy>().size()); }
    static void KillAll() {
        for (const auto& enemy : Scenes::FindAll<GenericEnemy>()) enemy->Kill();
    }
};

TEST_F(SpawningTest, AnAmbushWaitsForAVisiblePlayerAndItsKeeperForTheLastDeath) {
    const std::vector<Ref<Enemy>> group{Spawn("CodePod", farOff), Spawn("CodePod", -farOff)};
    const auto door = Place<Door>();
    Place<EnemyDoorKeeper>({}, [&](EnemyDoorKeeper& keeper) {
        keeper.door = door;
        keeper.enemies = group;
    });
    Place("Kit/Ambush", {4, 0, 0})->Get<EnemyActivationTrigger>()->enemies = {group[0]->object(), nullptr,
                                                                              group[1]->object()};

    // The invisible hero walks right across the ambush at x = 4 and stops beyond it at x = 7. The
    // same ground, walked back visibly, must then release both enemies.
    hero->SetInvisible(true);
    ASSERT_TRUE(WalkTo({7, 0, 0}));
    RunFor(1s);
    EXPECT_EQ(CountEnemies(), 0);

    hero->SetInvisible(false);
    ASSERT_TRUE(WalkTo({4, 0, 0}));
    RunFor(1s);
    EXPECT_EQ(CountEnemies(), 2);

    group[0]->Kill();
    EXPECT_FALSE(door->isOpened());
    group[1]->Kill();
    EXPECT_TRUE(door->isOpened());
}

TEST_F(SpawningTest, WavesSkipEmptyEntriesAndEndOnlyWhenEverySpawnHasDied) {
    const auto random = Place("Kit/RandomWave")->Get<EnemyInstantiationWave>();
    random->spawnPoints = {PlaceZone(farOff + kUp, kOne)};
    random->maxSpawnCount = 3;
    const Ref<SceneObject> reward = SceneObject::Create("Reward");
    const auto spawner = Place("Kit/Waves")->Get<EnemyWavesSpawner>();
    spawner->waves = {nullptr, PlaceWave(Spawn("CodePod", farOff)), nullptr, random};
    spawner->objectsToActivateOnCleared = {reward};
    Step();

    // Round 0 kills the one enemy of the placed wave, and rounds 1 to 3 the random wave's
    // maxSpawnCount of 3. Were two of those to come at once, KillAll would take both and a later
    // round would wait in vain.
    for (int kills = 0; kills < 4; ++kills) {
        ASSERT_TRUE(RunUntil([] { return CountEnemies() > 0; })) << kills;
        EXPECT_FALSE(spawner->isAllWavesCleared());
        KillAll();
    }
    EXPECT_TRUE(spawner->isAllWavesCleared());
    // The cleared flag turns with the last death, but the reward follows after a delay that ends
    // within the next 3 seconds.
    EXPECT_FALSE(reward->isActive());
    RunFor(3s);
    EXPECT_TRUE(reward->isActive());
    EXPECT_EQ(CountEnemies(), 0);
}

TEST_F(SpawningTest, ASchedulerStartsEachWaveOnce) {
    const auto spawner = Place("Kit/Waves", farOff)->Get<EnemyWavesSpawner>();
    spawner->waves = {PlaceWave(Spawn("CodePod", farOff)), PlaceWave(Spawn("CodePod", -farOff))};
    // Nobody is killed in this test and clearing starts nothing, so both starts have to come from
    // the scheduler.
    spawner->spawnNextWaveOnWaveCleared = false;
    int starts = 0;
    spawner->newWaveStartedEvent.Subscribe([&] { ++starts; });
    Place<EnemyWaveSpawnerScheduler>({}, [&](auto& scheduler) {
        scheduler.enemyWavesSpawner = spawner;
        // One time serves two waves: nothing may start by 1.9 s, yet both must have started by 5.9
        // s.
        scheduler.waveSpawnTimeList = {2};
    });

    RunFor(1.9s);
    EXPECT_FALSE(spawner->isTriggered());
    RunFor(4s);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(CountEnemies(), 2);
}

TEST_F(SpawningTest, ARandomWaveWithoutSpawnPointsComplains) {
    Place("Kit/RandomWave")->Get<EnemyWave>()->Activate();
    ExpectError("needs spawn points");
}

TEST_F(SpawningTest, ADropZoneDropsItsTotalInsideItselfAndStartsOverOnceLeft) {
    const auto zone = Place("Kit/DropZone")->Get<EnemyDropZone>();
    zone->Get<BoxCollider>()->SetSize({6, 4, 6});
    zone->enemyTemplate = LoadTemplate<Enemy>("Enemies/CodeDroid");
    zone->maxEnemyCount = 2;
    zone->selfReset = true;

    ASSERT_TRUE(RunUntil([] { return CountEnemies() == 1; }));
    const auto drop = Scenes::Find<GenericEnemy>();
    EXPECT_GT(drop->position().y, 8);
    EXPECT_FALSE(drop->canHit());
    ASSERT_TRUE(RunUntil([&] { return drop->canHit(); }, 0.6s));
    // The box is 6 wide, so its sides lie 3 from the middle. A drop has to keep half a unit clear
    // of them, with 0.01 to spare for rounding.
    EXPECT_LE(std::max(std::abs(drop->position().x), std::abs(drop->position().z)), 2.51f);
    RunFor(0.2s);
    EXPECT_TRUE(drop->isGrounded());
    EXPECT_TRUE(HeroGetsHurt());

    RunFor(5s);
    EXPECT_EQ(zone->spawnedEnemyCount(), 2);
    // With the total of 2 used up, leaving the zone and coming back must start the count afresh
    // and bring a new drop.
    KillAll();
    MoveHero(farOff);
    RunFor(0.1s);
    MoveHero(kZero);
    ASSERT_TRUE(RunUntil([] { return CountEnemies() == 1; }, 2.1s));

    // What is already falling comes to life even if the zone is switched off.
    zone->object().SetActive(false);
    EXPECT_TRUE(RunUntil([] { return Scenes::Find<GenericEnemy>()->canHit(); }, 0.6s));
}

}  // namespace
}  // namespace kova
