/*
 * Checks how rings are counted in free fall, how they are spawned by depth, and how a landing ends
 * the run. A ring entered by its hero reaches the level manager's count after a delay. Once that
 * count meets the target, the manager raises a static event at once and an event of its own later.
 * The fixture counts the two apart, in raised and reactions. Zone entries are called by hand, so
 * no test has to fly.
 */
#include "engine/physics/Collider.h"
#include "game/data/run/LevelCountdownTimerController.h"
#include "game/modes/movie/Skydiving.h"
#include "game/modes/movie/SkydivingEvents.h"
#include "support/game/StoryTest.h"

namespace kova {
namespace {

/// The free fall in small: Tavro in the level, a ring counter with its targets, and rings he can fly through.
class SkydivingTest : public StoryTest {
public:
    SkydivingTest() {
        SpawnHero();
        manager = Place<SkydivingLevelManager>({});
        Step(2);
        SkydivingLevelManager::OnCollectedAllRings->Subscribe(manager, [this] { ++raised; });
        manager->onCollectedAllRings.Subscribe(hero, [this] { ++reactions; });
    }

    Ref<SkyRing> Ring(Vec3 place = {0, 0, 30}) { return PlaceZone(place, {2, 2, 2})->Add<SkyRing>(); }
    // OnZoneEnter takes a collider, which is looked up from the hero's object downward.
    Collider& Body(const Ref<PlayerEntity>& who) { return *who->object().GetInChildren<Collider>(); }

    Ref<SkydivingLevelManager> manager;
    int raised = 0;
    int reactions = 0;
};

TEST_F(SkydivingTest, ARingCountsOnceAfterItsDelayHoweverOftenItIsEntered) {
    EXPECT_EQ(manager->totalSkyRingCount, 2) << "the first phase's target";
    const auto ring = Ring();
    ring->OnZoneEnter(Body(hero));
    ring->OnZoneEnter(Body(hero));
    RunFor(0.5s);
    // Three entries in all, two of them in the same step and one half a second later. By 1.2 s
    // after the first the count is one, and the two further seconds below would bring out a late
    // second one.
    ring->OnZoneEnter(Body(hero));
    EXPECT_EQ(manager->collectedSkyRingCount(), 0) << "not before its delay";
    RunFor(0.7s);
    EXPECT_EQ(manager->collectedSkyRingCount(), 1);
    // A destroyed ring may leave the reference empty or still reachable but marked, and both will
    // do.
    EXPECT_TRUE(!ring || ring->isDestroyed());
    RunFor(2s);
    EXPECT_EQ(manager->collectedSkyRingCount(), 1);
}

TEST_F(SkydivingTest, OnlyTheHeroItIsMeantForTakesARing) {
    const auto dunmo = SpawnHero(CharacterId::Dunmo, {6, 0, 0});
    const auto ring = Ring();
    ring->OnZoneEnter(Body(dunmo));
    RunFor(1.5s);
    EXPECT_EQ(manager->collectedSkyRingCount(), 0);
    // The wrong hero does not use the ring up: it stays there for the right one.
    EXPECT_FALSE(ring->isCollected());
}

TEST_F(SkydivingTest, TheTargetRaisesTheCallbackAtOnceTheReactionsLaterAndAgainForEveryRingPastIt) {
    manager->SetCollectedSkyRingCount(1);
    EXPECT_EQ(raised, 0);
    manager->SetCollectedSkyRingCount(2);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(reactions, 0);
    RunFor(1.2s);
    EXPECT_EQ(reactions, 1);

    // A new target also sets the count back to 0. Setting 7 then meets it and 8 passes it, which
    // makes raises two and three, and each gets its own delayed reaction.
    manager->ResetTotalSkyRingCount(7);
    EXPECT_EQ(manager->collectedSkyRingCount(), 0);
    manager->SetCollectedSkyRingCount(7);
    manager->SetCollectedSkyRingCount(8);
    EXPECT_EQ(raised, 3) << "the eighth ring raises it again";
    RunFor(1.2s);
    EXPECT_EQ(reactions, 3);
}

TEST_F(SkydivingTest, TheSpawnerStepsOnEachStretchOfFallAndStartsAfreshWhenReactivated) {
    const Ref<SceneObject> origin = Point({});
    const auto spawner = Place<SkyRingSpawner>({}, [&](SkyRingSpawner& it) {
        it.target = &hero->object();
        it.origin = origin;
    });
    Step(2);
    const auto fallTo = [&](float depth) {
        // Depth is the height of the origin above the hero, so lifting the origin stands in for a
        // fall and the hero can stay where he is.
        origin->SetPosition(hero->position() + Vec3{0, depth, 0});
        Step(1);
    };
    fallTo(99);
    EXPECT_EQ(spawner->distanceToSpawn, 100);
    fallTo(101);
    EXPECT_EQ(spawner->distanceToSpawn, 200) << "a ring at 100";
    fallTo(150);
    EXPECT_EQ(spawner->distanceToSpawn, 200);
    fallTo(201);
    EXPECT_EQ(spawner->distanceToSpawn, 300) << "the next beyond 200";

    // Without moving the origin to the hero, the old depth of 201 would be past the fresh
    // threshold of 100 at once.
    spawner->Reactivate();
    EXPECT_EQ(spawner->distanceToSpawn, 100);
    EXPECT_EQ(origin->position(), hero->position());
}

TEST_F(SkydivingTest, AScatteredRingStaysInsideTheClampBoxWhateverTheOffsets) {
    SkyRingSpawner& spawner = *Place<SkyRingSpawner>({});
    spawner.horizontalClampPosition = {0.2f, 0.8f};
    spawner.verticalClampPosition = {0.3f, 0.6f};
    struct Case {
        Vec3 onScreen;
        FloatRange x, y;
    };
    // The first case scatters far past both edges of the box. The other two start outside it and
    // push farther out, such as x at 0.9 with an offset of at least 0.5 against a limit of 0.8, so
    // clamping has to bring them back.
    const Case cases[] = {
        {{0.5f, 0.5f, 20}, {-3, 3}, {-3, 3}},
        {{0.9f, 0.1f, 20}, {0.5f, 1}, {-1, -0.5f}},
        {{0.1f, 0.9f, 20}, {-1, -0.5f}, {0.5f, 1}},
    };
    for (const Case& c : cases) {
        spawner.spawnPositionXOffset = c.x;
        spawner.spawnPositionYOffset = c.y;
        // The offset is drawn at random, so one draw would prove little.
        for (int i = 0; i < 50; ++i) {
            const Vec3 v = spawner.RandomizeSpawnPosition(c.onScreen);
            EXPECT_TRUE(v.x >= 0.2f && v.x <= 0.8f && v.y >= 0.3f && v.y <= 0.6f) << v.x << ", " << v.y;
        }
    }
}

TEST_F(SkydivingTest, ALandingReachedOverALostRunWinsNothingUntilTheSquadIsRevived) {
    game().GameOver();
    Place<Event_MissionMovie_LandOnAirplane>({})->PlayEvent();
    RunFor(2s);
    EXPECT_EQ(game().gameState(), GameState::GameOver) << "a lost run stays lost";

    const Ref<RevivalViewController> offer = Scenes::Find<RevivalViewController>();
    ASSERT_TRUE(offer && Opens(offer));
    offer->MakeDecision(true, false);
    ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::Ready; }));
    game().StartGame();
    // With no countdown that could complete the run, the result below has to come from the
    // landing. That event was played once, before the revival, so it must have been held back and
    // not dropped.
    ASSERT_EQ(Scenes::Find<LevelCountdownTimerController>(), nullptr) << "no countdown is left to end";
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_EQ(game().gameState(), GameState::Completed);
}

}  // namespace
}  // namespace kova
