/*
 * Plays the finale's arrival, explosion and ending events on simulated time, reading through the
 * dialogs where the scripts stop for them, and checks what is left in the scene and in the game
 * state. The fixture puts three heroes in play, and its builders return events with their cameras,
 * views and effects filled in but not yet started. The explosion and the ending meet through the
 * countdown and the game state: a test places the ending after the explosion has started its
 * clock, and either the clock or the cockpit settles the run.
 */
#include "engine/core/Time.h"
#include "game/bosses/leader/EnemyCodeMercenary_Leader.h"
#include "game/data/run/LevelCountdownTimerController.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/level/movers/SimpleMovers.h"
#include "game/level/triggers/EntityTrigger.h"
#include "game/modes/movie/MovieFinale.h"
#include "support/game/StoryTest.h"

namespace kova {
namespace {

/// The finale aboard the plane in small: Tavro in play, and Serrin and Dunmo, who walk in with him, beside him.
class MovieFinaleTest : public StoryTest {
public:
    MovieFinaleTest() {
        SpawnHero();
        serrin = SpawnHero(CharacterId::Serrin, {-2, 0, 0});
        dunmo = SpawnHero(CharacterId::Dunmo, {2, 0, 0});
        Step(2);
    }

    // True is passed for the white fader, the ending image and the boss warning, which are set to
    // close by themselves after 0.2 s; the backdrops, the letterbox and the closing fade are left
    // for other code to close.
    Ref<UIViewController> View(bool closesByItself = false) {
        const auto view = Place("Widgets/View")->Get<UIViewController>();
        view->autoClose = closesByItself;
        view->autoCloseDelay = 0.2f;
        return view;
    }

    /// The blast and the clock, with Serrin standing by at her spawner out of the squad.
    Ref<Event_MissionMovie_ExplosionOnPlane> Explosion() {
        // The spawner makes a Serrin of its own, apart from the fixture's `serrin`. Two steps pass
        // before playerEntity() is used, and she has to leave the squad as well as be switched
        // off, or she would still count as a player.
        const auto spawner = Place<PlayerSpawner>({0, 0, -6}, [](PlayerSpawner& it) {
            it.characterId = CharacterId::Serrin;
            it.order = 7;
        });
        Step(2);
        squad().RemovePlayer(spawner->playerEntity());
        spawner->playerEntity()->object().SetActive(false);
        return Place<Event_MissionMovie_ExplosionOnPlane>({}, [&](Event_MissionMovie_ExplosionOnPlane& it) {
            it.shortCameraShake = Place<CameraShakeBehaviour>({});
            it.longCameraShake = Place<CameraShakeBehaviour>({});
            it.rockingAirplane = Place<RockingShipMovement>({});
            // The rocking and the fans start switched off, so finding the fans on later can only
            // be the event's doing.
            it.rockingAirplane->SetEnabled(false);
            it.fanBlowers = SceneObject::Create("Fans");
            it.fanBlowers->SetActive(false);
            it.backAreaSmoke = SceneObject::Create("Smoke");
            it.midAreaSmoke = SceneObject::Create("Smoke");
            it.entityTrigger = Place<EntityTrigger>({});
            it.whiteFader = View(true);
            it.pemraSpawner = spawner;
            it.pemraSpawnPoint = Point({0, 0, -4});
            it.endingScreenFadeView = View();
            // Keeps the event in the scene after its script ends, since the tests go on asking it
            // for its timer and for hasTimedOut().
            it.destroyOnEnded = false;
        });
    }

    // The impact effect starts inactive and so doubles as a marker: once active, it shows that the
    // ending's script has got under way.
    Ref<Event_MissionMovie_Ending> Ending() {
        return Place<Event_MissionMovie_Ending>({}, [&](Event_MissionMovie_Ending& it) {
            it.shortCameraShaker = Place<CameraShakeBehaviour>({});
            it.longCameraShaker = Place<CameraShakeBehaviour>({});
            it.hitImpactEffect = SceneObject::Create("Impact");
            it.hitImpactEffect->SetActive(false);
            it.backdrop = View();
            it.endingImage = View(true);
        });
    }

    // Both are in the squad from the constructor on, so the arrival test can tell whether the
    // event takes them out.
    Ref<PlayerEntity> serrin;
    Ref<PlayerEntity> dunmo;
};

// Serrin and Dunmo each have 28 units to walk, from x = -2 to -30 and from x = 2 to 30, while
// Tavro is already at his mark. The first dialog can therefore open early only if one arrival is
// enough.
TEST_F(MovieFinaleTest, TheArrivalGoesOnWithTheFirstHeroInAndLeavesTavroAloneWithTheLeader) {
    const auto one = Place("Enemies/CodeMercenary_Hammer", {6, 0, 12})->Get<EnemyCodeMercenary>();
    const auto two = Place("Enemies/CodeMercenary_Staff", {-6, 0, 12})->Get<EnemyCodeMercenary>();
    const auto leader = Place("Bosses/MercenaryLeader", {0, 0, 16})->Get<EnemyCodeMercenary_Leader>();
    const auto tavroWalker = WalkerFor(hero);
    const Ref<SceneObject> blockade = SceneObject::Create("Blockade");
    blockade->SetActive(false);
    const auto arrival = Place<Event_MissionMovie_AgentsArrival>({}, [&](Event_MissionMovie_AgentsArrival& it) {
        it.npc_Tavro = tavroWalker;
        it.npc_Pemra = WalkerFor(serrin);
        it.npc_Dunmo = WalkerFor(dunmo);
        it.tavro_Destination = Point({0, 0, 1});  // where he stands: he is in long before the others
        it.pemra_Destination = Point({-30, 0, 0});
        it.dunmo_Destination = Point({30, 0, 0});
        it.serrinShootTarget = &leader->object();
        it.boss_Destination = Point({0, 0, 14});
        it.tavro_BossDestination = Point({0, 0, 6});
        it.enemyCodeMercenaryOne = one;
        it.enemyCodeMercenaryTwo = two;
        it.enemyCodeMercenaryBoss = leader;
        it.backdrop = View();
        it.letterBox = View();
        it.bossWarningView = View(true);
        it.blockade = blockade;
    });
    arrival->PlayEvent();
    const double start = Time::now();
    ASSERT_TRUE(Opens(dialog));
    EXPECT_LT(Time::now() - start, 5) << "the first hero in is enough";
    ASSERT_TRUE(ReadThrough());
    EXPECT_GT(Distance(serrin->position(), Vec3{-30, 0, 0}), 5) << "Serrin is still on her way";

    ASSERT_TRUE(ReadThrough());
    // The event's final state is settled only when the queue is dry, so none of the checks below
    // may move above this wait.
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_EQ(squad().selectedPlayer(), hero);
    // Comparing the whole list also rules out a hidden companion who is still counted as a member.
    EXPECT_EQ(squad().players(), std::vector<Ref<PlayerEntity>>{hero});
    EXPECT_FALSE(serrin->object().isActive());
    EXPECT_FALSE(dunmo->object().isActive());
    EXPECT_FALSE(one->object().isActive());
    EXPECT_FALSE(two->object().isActive());
    EXPECT_TRUE(blockade->isActive());
    EXPECT_TRUE(leader->object().isActive());
    EXPECT_FALSE(leader->isEvading);
    EXPECT_TRUE(leader->targetDetectionRangeTrigger->isActive()) << "he can find Tavro again";
}

// The clock runs at 0.3 of normal speed, so its ten seconds last 10 / 0.3 = 33.3 s. After 32 s it
// has used up 32 x 0.3 = 9.6 of them, and the run must still be going.
TEST_F(MovieFinaleTest, TheClockShowsTenSecondsForThirtyThreeAndThenTheRunIsLostForGoodWhateverTheCockpitDoes) {
    const auto explosion = Explosion();
    explosion->ActivateScanra(*dunmo);
    EXPECT_EQ(dunmo->energyMultiplier, 1) << "the free scan is Tavro's alone";

    explosion->PlayEvent();
    for (int dialog = 0; dialog < 3; ++dialog) ASSERT_TRUE(ReadThrough());
    // The order inside the condition matters: timer() is dereferenced only once the event has its
    // own timer. Measuring begins when the clock is started, not when it first appears.
    ASSERT_TRUE(RunUntil([&] { return explosion->timer && LevelCountdownTimerController::timer()->started; }));
    const double start = Time::now();
    EXPECT_TRUE(explosion->fanBlowers->isActive());

    RunFor(32s);
    EXPECT_EQ(game().gameState(), GameState::Started);
    ASSERT_TRUE(RunUntil([&] { return explosion->hasTimedOut(); }));
    EXPECT_NEAR(Time::now() - start, 10 / 0.3, 0.2);

    // Tavro reaches the cockpit in the moment between the clock running out and the screen saying so.
    const auto ending = Ending();
    // Held separately, so the last check does not need the ending event to be still there.
    const Ref<SceneObject> impact = ending->hitImpactEffect;
    ending->PlayEvent();
    ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::GameOver; }));
    // Three more seconds give a late win the chance to show; the game over must stand.
    RunFor(3s);
    EXPECT_EQ(game().gameState(), GameState::GameOver);
    EXPECT_FALSE(game().canReviveWhenGameOver);
    EXPECT_FALSE(impact->isActive()) << "the ending never began";
}

TEST_F(MovieFinaleTest, TheCockpitReachedInTimeStopsTheClockAndWinsTheRun) {
    const auto explosion = Explosion();
    explosion->PlayEvent();
    for (int dialog = 0; dialog < 3; ++dialog) ASSERT_TRUE(ReadThrough());
    ASSERT_TRUE(RunUntil([&] { return bool(explosion->timer); }));
    explosion->ActivateScanra(*hero);
    // A multiplier of 0 cancels the energy cost, whereas Dunmo kept his 1 in the test above.
    EXPECT_EQ(hero->energyMultiplier, 0) << "the scan costs him nothing";
    // Index 2 is the third slot, as the indices count from 0.
    EXPECT_EQ(hero->playerActionController()->GetEquippedGadgetIndex(GadgetId::SCANRA), 2);

    const auto ending = Ending();
    ending->PlayEvent();
    ASSERT_TRUE(ReadThrough());
    EXPECT_TRUE(ending->hitImpactEffect->isActive());
    EXPECT_EQ(Scenes::Find<LevelCountdownTimerController>(), nullptr) << "the clock is gone";
    ASSERT_TRUE(ReadThrough());
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_EQ(game().gameState(), GameState::Completed);
    // Longer than the 33.3 s a full clock lasts, so one that was merely hidden would run out here
    // and spoil the result.
    RunFor(40s);
    EXPECT_FALSE(explosion->hasTimedOut());
    EXPECT_EQ(game().gameState(), GameState::Completed);
}

}  // namespace
}  // namespace kova
