/*
 * Plays the story events of the third world in a test room and checks the state each leaves
 * behind: game state, squad, clock, doors, rewards. A test places an event, fills in its
 * references while placing it, calls PlayEvent, and then drives the frames by reading dialogs,
 * stepping, or waiting on a condition. World3StoryTest keeps the set-ups for the chase and the
 * tunnel, ChaseRaceTest runs the chase's two endings in both orders, and PenthouseTest adds the
 * full squad with a walker each. An event may destroy itself when it ends, so tests take the
 * references they need beforehand, or turn destroyOnEnded off.
 */
#include "engine/core/Time.h"
#include "engine/navigation/Navigation.h"
#include "engine/ui/Canvas.h"
#include "game/bosses/grax/Enemy_Grax_BossMode.h"
#include "game/bosses/vulk/EnemyBoss_Vulk.h"
#include "game/data/design/LevelInfoManager.h"
#include "game/data/run/GameManager.h"
#include "game/data/run/LevelCountdownTimerController.h"
#include "game/data/run/LevelResultViewController.h"
#include "game/enemies/npc/NPCPlayerBehaviour.h"
#include "game/enemies/spawning/EnemyWavesSpawner.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/events/story/world3/Chases.h"
#include "game/events/story/world3/Finale.h"
#include "game/events/story/world3/Kalder.h"
#include "game/events/story/world3/LevelIntros.h"
#include "game/events/story/world3/Penthouse.h"
#include "game/events/story/world3/Tower.h"
#include "game/framework/lifecycle/AutoRecycle.h"
#include "game/gadgets/projectiles/Grenade.h"
#include "game/level/switching/Door.h"
#include "game/level/switching/Gates.h"
#include "game/level/switching/Switchable.h"
#include "game/level/triggers/EntityTrigger.h"
#include "game/ui/hud/GameWinViewController.h"
#include "game/ui/menus/EndingViewController.h"
#include "game/ui/menus/RewardPanelController.h"
#include "game/ui/pad/VirtualPadController.h"
#include "support/game/StoryTest.h"

namespace kova {
namespace {

// The Ref fields at the bottom stay empty until PlaceChase or PlaceExplosion fills them, so a test
// must call the matching helper before it reads them.
class World3StoryTest : public StoryTest {
public:
    // The scene is a parameter so that a derived fixture can choose another room. The hero is
    // spawned here, before a derived constructor's body runs, which PenthouseTest relies on when
    // it ties a walker to him.
    explicit World3StoryTest(std::string_view scene = "TestRoom") : StoryTest(scene) {
        SpawnHero();
        // A bare win view: the real one's result wants a story level's referee.
        hud().gameWinView = Place<UIViewController>();
    }

    // Callers give a centre 2 units up, half of the zone's height of 4, so that the zone stands on
    // the floor where a hero put at height 0 is inside it.
    Ref<EntityTrigger> Destination(Vec3 center) { return PlaceZone(center, {3, 4, 3})->Add<EntityTrigger>(); }

    /// The station chase with its two endings, the platform 12 units east.
    void PlaceChase(float seconds) {
        // One switch is shared by both endings, so the train leaves whether it was caught or
        // missed. That it is on does not tell which ending ran; the tests read that from the game
        // state.
        train = Place<SwitchableObject>();
        colliders = SceneObject::Create("PlatformEdge");
        // Both endings are placed before the chase because the chase is given references to them.
        // They wait in the scene unplayed until it picks one.
        caught = Place<Event_World_3_Level_9_GetOnTrain>({}, [&](Event_World_3_Level_9_GetOnTrain& it) {
            it.trainSwitch = train;
            it.trainStationColliders = colliders;
            it.trainFocusPoint = Point({12, 0, 4});
            it.trainFocusIdleDuration = 1;
        });
        missed = Place<Event_World_3_Level_9_MissedTheTrain>({}, [&](Event_World_3_Level_9_MissedTheTrain& it) {
            it.trainSwitch = train;
            it.trainFocusPoint = Point({12, 0, 4});
            it.trainFocusIdleDuration = 1;
        });
        chase = Place<Event_World_3_Level_9_ToTheTrainStation>({}, [&](Event_World_3_Level_9_ToTheTrainStation& it) {
            it.timerDuration = seconds;
            it.destinationTrigger = Destination({12, 2, 0});
            it.eventSuccess = caught;
            it.eventFailed = missed;
        });
        chase->PlayEvent();
        // An ASSERT macro returns from the function it stands in, which must therefore return
        // void; that is why this is a helper with no result rather than one that hands back the
        // chase.
        ASSERT_TRUE(ReadThrough()) << "the clock starts once Grax's train has been pointed out";
        // The timer is null until the dialog has been read and the clock made. Waiting here lets
        // the tests use chase->timer() and Countdown() straight after the call.
        ASSERT_TRUE(RunUntil([&] { return chase->timer() != nullptr; }));
    }

    /// The tunnel's explosion, its slow clock and the tunnel mouth 12 units east.
    void PlaceExplosion() {
        explosion = Place<Event_World_3_Level_10_Explosion>({}, [&](Event_World_3_Level_10_Explosion& it) {
            // Kept after its ending because the tunnel test goes on reading the event's own fields
            // and timer while it runs.
            it.destroyOnEnded = false;
            it.explosionFocusPoint = Point({0, 0, 8});
            it.explosion = SceneObject::Create("Blast");
            // The blast and, below, the destination zone begin switched off, so finding them
            // active later shows that the event itself turned them on.
            it.explosion->SetActive(false);
            it.destinationTrigger = Destination({12, 2, 0});
            it.destinationTrigger->object().SetActive(false);
            it.endingCameraShaker = Place<CameraShakeBehaviour>();
            it.endingScreenFadeView = Place<UIViewController>();
        });
        explosion->PlayEvent();
        ASSERT_TRUE(RunReading([&] { return explosion->timer() != nullptr; }, 15s))
            << "the clock starts once the blast is told";
        // Lets the queued events finish and gives the scene two more frames, so that a test starts
        // from a clock already running with nothing else waiting.
        ASSERT_TRUE(QueueRunsDry());
        Step(2);
    }

    Ref<SwitchableObject> train;
    Ref<SceneObject> colliders;
    Ref<Event_World_3_Level_9_GetOnTrain> caught;
    Ref<Event_World_3_Level_9_MissedTheTrain> missed;
    Ref<Event_World_3_Level_9_ToTheTrainStation> chase;
    Ref<Event_World_3_Level_10_Explosion> explosion;
};

TEST_F(World3StoryTest, ThePlatformReachedInTimeCatchesTheTrainAndTheClockIsGone) {
    PlaceChase(20);
    Step(2);
    // Two frames after a start at 20 the clock must still be well above 15, which also shows that
    // it was set from timerDuration.
    EXPECT_GT(Countdown(), 15);
    EXPECT_TRUE(events().isProcessingEvent()) << "the chase holds the queue";

    // Someone else on the platform does not count.
    PlaceDummy({12, 0, 0});
    // Eight frames give the zone time to notice the dummy standing at its middle. The chase must
    // still not count itself as ended, since the squad has to arrive and not just somebody.
    Step(8);
    EXPECT_FALSE(chase->isEndingConditionMet());

    Put(hero, {12, 0, 0});
    ASSERT_TRUE(ReadThrough()) << "the squad boards";
    // Waits on the game state and not on a number of frames, as the boarding has its own camera
    // focus to get through first.
    ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::Completed; }));
    EXPECT_TRUE(train->isOn());
    EXPECT_FALSE(colliders->isActive());
    EXPECT_EQ(Scenes::Find<LevelCountdownTimerController>(), nullptr) << "the clock is gone";
    // The counterpart to the missed train, which takes the revival away; catching it must leave
    // the flag as it was.
    EXPECT_TRUE(game().canReviveWhenGameOver);
}

TEST_F(World3StoryTest, RunningOutOfTimeLosesTheTrainForGood) {
    // A clock of 2 seconds really runs down here, instead of having its finish event called by
    // hand as in the race test. The 10 seconds below leave room for the ending after it.
    PlaceChase(2);
    ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::GameOver; }, 10s));
    // The train leaves on this path too. What sets the loss apart is the game state, the refused
    // revival and the mark that the clock was to blame.
    EXPECT_TRUE(train->isOn());
    EXPECT_FALSE(game().canReviveWhenGameOver);
    EXPECT_TRUE(hero->infiniteHp);
    EXPECT_TRUE(game().isLostToTheClock) << "the train leaving ends the run, but the clock lost it";
}

// The tunnel's ending takes its time after the clock has run out, and the loss it ends with is still the clock's.
TEST_F(World3StoryTest, TheTunnelClockRunningOutLosesTheRunToTheClock) {
    PlaceExplosion();
    // The tunnel clock starts at 10 and runs at 0.3 of normal speed, so it needs about 10 / 0.3 =
    // 33 seconds. The limit of 45 leaves some 11 more for the ending.
    ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::GameOver; }, 45s));
    EXPECT_TRUE(game().isLostToTheClock);
    EXPECT_FALSE(game().canReviveWhenGameOver);
}

/// The platform reached and the clock at zero in one frame, in either order.
class ChaseRaceTest : public World3StoryTest, public testing::WithParamInterface<bool> {};

TEST_P(ChaseRaceTest, WhicheverComesFirstDecidesTheChaseAndTheOtherChangesNothing) {
    const bool platformFirst = GetParam();
    PlaceChase(20);
    // Taken before either signal is sent, so that both orders fire the same clock whatever the
    // chase does with its own reference in between.
    const Ref<LevelCountdownTimerController> clock = chase->timer();
    // The two signals are sent by direct calls with no frame stepped between them. Moving the hero
    // and letting the clock run would leave the order to the frame loop, and the test could not
    // choose it.
    const auto reachThePlatform = [&] { chase->destinationTrigger->onTriggerEnter(*hero); };
    const auto runOut = [&] { clock->CountdownFinishedEvent(); };
    if (platformFirst) {
        reachThePlatform();
        runOut();
        ASSERT_TRUE(ReadThrough()) << "the squad boards";
    } else {
        runOut();
        reachThePlatform();
    }
    // Waits for the game to leave Started in whichever direction, so a wrong ending shows up as a
    // failed comparison below and not as a timeout.
    ASSERT_TRUE(RunUntil([] { return game().gameState() != GameState::Started; }, 10s));
    ASSERT_TRUE(QueueRunsDry()) << "nothing is left waiting behind the ending";
    EXPECT_EQ(game().gameState(), platformFirst ? GameState::Completed : GameState::GameOver);
    EXPECT_EQ(game().canReviveWhenGameOver, platformFirst);
    // An ending that has been played is gone; the other is never played.
    EXPECT_EQ(bool(caught), !platformFirst);
    // A Ref turns false once its object is destroyed. With the platform first, caught has played
    // and is gone while missed is still there; with the clock first it is the other way round.
    EXPECT_EQ(bool(missed), platformFirst);
    EXPECT_EQ(Scenes::Find<LevelCountdownTimerController>(), nullptr);
}

// testing::Bool() supplies false and true, and the lambda turns them into readable test names, so
// a failure says which order broke.
INSTANTIATE_TEST_SUITE_P(, ChaseRaceTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "PlatformFirst" : "ClockFirst"; });

TEST_F(World3StoryTest, TheTunnelClockRunsSlowResumesAfterARevivalAndEndsTheRunOnce) {
    PlaceExplosion();
    EXPECT_TRUE(explosion->explosion->isActive());
    EXPECT_TRUE(explosion->destinationTrigger->object().isActive());
    EXPECT_FLOAT_EQ(hud().countdownTimer->speed, 0.3f);
    RunFor(2s);
    const float left = Countdown();
    // Two seconds at a speed of 0.3 take 0.6 off the 10, leaving about 9.4. The tolerance of 0.2
    // covers the frames that ran before the measurement.
    EXPECT_NEAR(left, 10 - 2 * 0.3f, 0.2f);

    ASSERT_TRUE(LoseAndRevive());
    ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::Started; }));
    Step(2);
    // Compared with the value read before the loss, not with the full 10: a clock that started
    // afresh on revival would be about 0.6 too high and fail the tolerance of 0.3.
    EXPECT_NEAR(Countdown(), left, 0.3f) << "a revival takes the clock up where it stopped";

    // The mouth reached, and the clock running out in the same moment, give one ending, and a win.
    Put(hero, {12, 0, 0});
    // Called right after the hero is put in the zone, with no frame between, so that the event
    // faces both reasons to end at once.
    explosion->timer()->CountdownFinishedEvent();
    ASSERT_TRUE(RunUntil([] { return game().gameState() != GameState::Started; }));
    EXPECT_EQ(game().gameState(), GameState::Completed);
    EXPECT_TRUE(game().canReviveWhenGameOver);
    EXPECT_FLOAT_EQ(MainCameraController::instance()->distance, -35);
    // Keeps running after the win, so that a second ending arriving late would still be caught by
    // the check below.
    RunFor(3s);
    EXPECT_EQ(game().gameState(), GameState::Completed);
    EXPECT_FLOAT_EQ(hud().countdownTimer->speed, 0.3f) << "the HUD's clock keeps its pace once the run is over";
}

// The roof garden: Kalder waits out of the squad and out of sight until the glass drops behind Tavro, and then the
// player goes on as him, in his dash suit, with the waves let loose and Tavro kept from harm.
TEST_F(World3StoryTest, TheRoofTrapHandsThePlayToKalderAndLeavesTavroSafeBehindTheGlass) {
    const auto spawner = Place<PlayerSpawner>({6, 0, 0}, [](PlayerSpawner& it) {
        it.characterId = CharacterId::Kalder;
        it.order = 1;
    });
    const auto waves = Place<EnemyWavesSpawner>();
    const Ref<SceneObject> glass = SceneObject::Create("TrapGlass");
    glass->SetActive(false);
    // The spawner needs a few frames to create its character; playerEntity is read only after them
    // and then checked.
    Step(3);
    const Ref<PlayerEntity> kalder = spawner->playerEntity();
    ASSERT_TRUE(kalder);
    // Establishes that Kalder can be selected before the intro plays. Without this, the null found
    // afterwards could mean that he never joined at all.
    ASSERT_NE(squad().GetSelectablePlayer(CharacterId::Kalder), nullptr);

    Place<LevelIntro_World_3_Level_1>()->PlayEvent();
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_EQ(squad().GetSelectablePlayer(CharacterId::Kalder), nullptr);
    // He is switched off and not destroyed: the same entity is held here throughout and is
    // expected to become the selected player once the trap is sprung.
    EXPECT_FALSE(kalder->object().isActive());

    Place<Event_World_3_Level_1_Trap>({}, [&](Event_World_3_Level_1_Trap& it) {
        it.destroyOnEnded = false;
        it.trapBarrier = glass;
        it.playerSpawner_Kalder = spawner;
        it.enemyWavesSpawner = waves;
    })->PlayEvent();
    ASSERT_TRUE(ReadThrough()) << "Tavro finds himself shut in";
    ASSERT_TRUE(ReadThrough()) << "Kalder shows himself";
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_TRUE(glass->isActive());
    EXPECT_TRUE(kalder->object().isActive());
    // Compares with the entity spawned at the start, so a second Kalder made by the event would
    // not pass.
    EXPECT_EQ(squad().selectedPlayer(), kalder);
    EXPECT_EQ(squad().GetSelectablePlayer(CharacterId::Tavro), nullptr);
    EXPECT_TRUE(hero->infiniteHp);
    EXPECT_TRUE(waves->isTriggered());
    EXPECT_EQ(kalder->playerActionController()->GetEquippedGadgetIndex(GadgetId::DashSuit), 0);
    EXPECT_TRUE(kalder->characterController->canControl) << "the player has Kalder's controls";
    EXPECT_TRUE(VirtualPadController::instance()->content->isActive());
}

TEST_F(World3StoryTest, KalderGetsTheDashSuitOnceAndLeavesOnlyWhenHeIsThere) {
    const Ref<PlayerEntity> kalder = SpawnHero(CharacterId::Kalder, {4, 0, 0});
    // His hands are emptied first, so that the suit found at index 0 must have come from the call
    // below.
    kalder->playerActionController()->RemoveAllEquippedGadgets();
    Event_World_3_Level_1_Trap::InitializeKalderGadgets(*kalder);
    EXPECT_EQ(kalder->playerActionController()->GetEquippedGadgetIndex(GadgetId::DashSuit), 0);
    kalder->playerActionController()->RemoveAllEquippedGadgets();
    // The second call must leave the emptied loadout empty. The gift is made once, so a player who
    // has taken the suit off does not get it back.
    Event_World_3_Level_1_Trap::InitializeKalderGadgets(*kalder);
    EXPECT_FALSE(kalder->playerActionController()->IsEquipped(GadgetId::DashSuit));

    Place<Event_World_3_Level_5_RemoveKalder>()->PlayEvent();
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_EQ(squad().GetSelectablePlayer(CharacterId::Kalder), nullptr);
    // Played again with Kalder already gone: the event has to end all the same, or the queue would
    // never run dry and later events would be stuck behind it.
    Place<Event_World_3_Level_5_RemoveKalder>()->PlayEvent();
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_EQ(squad().players().size(), 1);
}

// The window is seen on the way to the lobby, so its script has ended and gone by the time Grax shows himself.
TEST_F(World3StoryTest, GraxAtTheDoorSendsKalderOffAndArmsTheDoorOnceTheWindowHasBeenSeen) {
    const Ref<PlayerEntity> kalder = SpawnHero(CharacterId::Kalder, {3, 0, 0});
    const Ref<SceneObject> grax = Place("Bosses/Grax", {0, 1.6f, 8});
    grax->SetActive(false);
    const Ref<Grenade> grenade = Place("Enemies/Shots/Grenade", {1, 0.3f, 4})->Get<Grenade>();
    // The fuse starts when the grenade is activated, so it is kept inactive until the event
    // switches it on. The empty target layers let it burst without hitting the squad.
    grenade->countdownOnActivation = true;
    grenade->explosionTargetLayers = {};
    grenade->object().SetActive(false);
    const Ref<DoorTrigger> doorTrigger = PlaceZone({0, 2, 12}, {3, 4, 3})->Add<DoorTrigger>();
    doorTrigger->object().SetActive(false);

    // Marked so that the puff he leaves in can be told from any other effect.
    kalder->destructionEffectTemplate = Place<DeactivateOnDeactivated>({0, -50, 0})->object();
    // The template is switched off so that the search at the end finds just the copy made when
    // Kalder leaves, and a count of one means one puff.
    kalder->destructionEffectTemplate->SetActive(false);

    const auto window = Place<Event_World_3_Level_5_Window>({}, [&](auto& it) { it.lookObject = Point({0, 0, 20}); });
    window->PlayEvent();
    ASSERT_TRUE(ReadThrough());
    ASSERT_TRUE(QueueRunsDry());
    // A precondition of the scene: the window event has destroyed itself, so the reference handed
    // on below is already empty, and the next event must take that as a window that was seen.
    ASSERT_FALSE(window);

    Place<Event_World_3_Level_5_Kalder>({}, [&](auto& it) {
        it.grax = grax->Get<Enemy_Grax_BossMode>();
        it.grenade = grenade;
        it.doorTrigger = doorTrigger;
        it.windowEvent = window;
    })->PlayEvent();
    // The loop reads exactly four dialogs, and the message carries the index, so a failure names
    // the line that did not come.
    for (int line = 0; line < 4; ++line) ASSERT_TRUE(ReadThrough()) << "dialog " << line;
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_TRUE(grax->isActive());
    EXPECT_TRUE(grax->Get<Enemy_Grax_BossMode>()->infiniteHp);
    // The Ref is empty because the grenade is destroyed in going off; a fuse that never started
    // would leave it set.
    EXPECT_FALSE(grenade) << "the flash went off";
    EXPECT_FALSE(kalder->object().isActive());
    const auto puffs = Scenes::FindAll<DeactivateOnDeactivated>();
    ASSERT_EQ(puffs.size(), 1) << "he leaves in a puff";
    EXPECT_THAT(puffs.front()->position(), kova::IsNear(kalder->position(), 0.01f));
    EXPECT_TRUE(doorTrigger->object().isActive());
}

TEST_F(World3StoryTest, TheStationIntroHidesTheStickAndHandsOverToTheChase) {
    const auto next =
        Place<Event_World_3_Level_9_ToTheTrainStation>({}, [&](Event_World_3_Level_9_ToTheTrainStation& it) {
            it.timerDuration = 20;
            it.destinationTrigger = Destination({12, 2, 0});
        });
    // The intro is given no reference to the chase, and the test never plays the chase itself. It
    // therefore has to be in the scene already for the intro to hand over to it.
    const auto intro = Place<LevelIntro_World_3_Level_9>();
    Step(2);
    // The stick is hidden as soon as the intro stands in the scene, two frames in and before
    // PlayEvent is called.
    EXPECT_FALSE(VirtualPadController::instance()->content->isActive());
    intro->PlayEvent();
    ASSERT_TRUE(ReadThrough());
    ASSERT_TRUE(RunUntil([&] { return next->timer() != nullptr; }));
    EXPECT_TRUE(VirtualPadController::instance()->content->isActive()) << "the chase gives the stick back";
}

TEST_F(World3StoryTest, TavroGoesOnAloneForAWhileBeforeSerrinComesBackThroughTheGate) {
    const Ref<PlayerEntity> serrin = SpawnHero(CharacterId::Serrin, {2, 0, 0});
    // The gate component sits somewhere below the template's root, possibly on an inactive child,
    // so the search includes inactive objects.
    const auto gate = Instantiate(LoadTemplate("Kit/ElectricGate"), {.position = Vec3(0, 0, 6)})
                          ->GetInChildren<ElectricGate>(Inactive::Include);
    // The gate stands at z = 6 and this mark at z = 10, while Serrin starts at z = 0. Finding her
    // at the mark later shows that she was brought to its far side.
    const Ref<SceneObject> beyond = Point({0, 0, 10});
    const auto trapped = Place<Event_World_3_Level_13_Trapped>({}, [&](Event_World_3_Level_13_Trapped& it) {
        it.cameraShake = Place<CameraShakeBehaviour>();
        it.eGate = gate;
        it.moveSerrinHere = beyond;
        it.doorToOpen = PlaceDoor({0, 0, 14}).As<GenericDoor>();
    });
    trapped->PlayEvent();
    ASSERT_TRUE(ReadThrough());
    ASSERT_TRUE(ReadThrough());
    ASSERT_TRUE(RunUntil([] { return squad().players().size() == 1; }));
    EXPECT_FALSE(gate->isOpened());
    // Three seconds pass with no dialog read, to show that she stays away for a while and does not
    // rejoin in the very next frames.
    RunFor(3s);
    EXPECT_EQ(squad().players().size(), 1) << "Tavro is on his own for a few seconds";
    EXPECT_EQ(squad().selectedPlayer(), hero);

    ASSERT_TRUE(ReadThrough());
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_EQ(squad().players().size(), 2);
    EXPECT_TRUE(gate->isOpened());
    EXPECT_TRUE(IsNear(serrin, beyond));
}

/// The penthouse: the squad at the lift, their marks across the floor, and the two figures beyond.
class PenthouseTest : public World3StoryTest {
public:
    PenthouseTest() : World3StoryTest("TestEnemyRoom") {
        serrin = SpawnHero(CharacterId::Serrin, {2, 0, 0});
        kalder = SpawnHero(CharacterId::Kalder, {-2, 0, 0});
        // Each pair holds the address of a fixture field, so the loop can fill the three walkers
        // in place. The first pair is spelled out because the list's type is deduced from it; the
        // bare braces after it could not supply one.
        for (const auto& [agent, walker] :
             {std::pair(hero, &tavroWalker), {serrin, &serrinWalker}, {kalder, &kalderWalker}}) {
            *walker = Place("Kit/SquadMate", agent->position())->Get<NPCPlayerBehaviour_Seek>();
            (*walker)->agent = agent->characterController.As<PlayerCharacterController>();
            (*walker)->activateOnStart = false;
        }
        Step(2);
    }

    // Builds the meeting with marks at z = 8 and the two figures at z = 14, and hands over to the
    // event passed in. Tests choose that event by what they want to observe: a plain win, or the
    // real fight.
    Ref<Event_World_3_Level_22_Encounter> Encounter(Ref<GameEventObject> next) {
        return Place<Event_World_3_Level_22_Encounter>({}, [&](Event_World_3_Level_22_Encounter& it) {
            it.npc_Tavro = tavroWalker;
            it.npc_Serrin = serrinWalker;
            it.npc_Kalder = kalderWalker;
            it.destination_Tavro = Point({0, 0, 8});
            it.destination_Serrin = Point({3, 0, 8});
            it.destination_Kalder = Point({-3, 0, 8});
            it.entity_Vulk = Point({0, 0, 14});
            it.entity_Grax = Point({4, 0, 14});
            it.eventFightStarted = next;
        });
    }

    /// The fight against a Vulk who waits, switched off, beyond the marks.
    Ref<Event_World_3_Level_22_FightStarted> Fight(const Ref<SwitchableObject>& stage) {
        // Also fills the vulk field, which stays empty in tests that do not call Fight. The half
        // turn makes him face back towards the squad.
        vulk = Place("Bosses/Vulk", {0, 1.6f, 14}, Euler(0, 180, 0))->Get<EnemyBoss_Vulk>();
        return Place<Event_World_3_Level_22_FightStarted>({}, [&](Event_World_3_Level_22_FightStarted& it) {
            it.npc_Serrin = serrinWalker;
            it.entityVulk = vulk;
            it.stageBarrierSwitch = stage;
            it.bossWarningViewController = Place<UIViewController>();
        });
    }

    Ref<PlayerEntity> serrin;
    Ref<PlayerEntity> kalder;
    Ref<EnemyBoss_Vulk> vulk;
    Ref<NPCPlayerBehaviour_Seek> tavroWalker;
    Ref<NPCPlayerBehaviour_Seek> serrinWalker;
    Ref<NPCPlayerBehaviour_Seek> kalderWalker;
};

TEST_F(PenthouseTest, TheMeetingSendsGraxAndKalderOffAndHandsOverToTheFight) {
    // A win event takes the place of the fight, so the game reaching Completed proves the
    // hand-over without a boss having to be beaten.
    const auto fight = Place<Event_World_3_Level_20_Win>();
    const auto encounter = Encounter(fight);
    // Taken now because the meeting is not told to stay after it has ended, so its fields may no
    // longer be reachable by the time Grax is checked.
    const Ref<SceneObject> grax = encounter->entity_Grax;
    encounter->PlayEvent();
    ASSERT_TRUE(ReadThrough());
    ASSERT_TRUE(RunUntil([] { return squad().players().empty(); })) << "all three walk out of the squad";
    ASSERT_TRUE(ReadThrough()) << "the two at the glass have their say";
    ASSERT_TRUE(ReadThrough()) << "and Vulk squares up once Grax and Kalder are gone";
    ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::Completed; }, 30s));
    EXPECT_FALSE(kalder->object().isActive());
    EXPECT_FALSE(grax->isActive());
    // Measured on the ground against his mark at (0, 0, 8). The 2.5 units allow a walker to stop
    // short of the exact point.
    EXPECT_LT(Length(Flat(hero->position() - Vec3(0, 0, 8))), 2.5f) << "Tavro walked to his mark";
    // The squad was empty during the walk, so a count of two means that Tavro and Serrin were
    // taken back in and Kalder was not.
    EXPECT_EQ(squad().players().size(), 2);
    EXPECT_EQ(squad().GetSelectablePlayer(CharacterId::Kalder), nullptr);
}

// Kalder's mark walled off: he is put there once he has got nowhere for a while, and the meeting still comes.
TEST_F(PenthouseTest, AWalkerWhoCannotReachHisMarkIsPutThere) {
    // Together the four blocks form a closed ring from x = -6 to -1 and z = 5 to 11. Kalder's mark
    // at (-3, 0, 8) lies in the hollow, and he starts outside at z = 0.
    PlaceBlock({-6, 0, 5}, {-1, 3, 6}, ProjectConstants::Layers::WALL);
    PlaceBlock({-6, 0, 10}, {-1, 3, 11}, ProjectConstants::Layers::WALL);
    PlaceBlock({-6, 0, 5}, {-5, 3, 11}, ProjectConstants::Layers::WALL);
    PlaceBlock({-2, 0, 5}, {-1, 3, 11}, ProjectConstants::Layers::WALL);
    // The walls are put up after the scene was loaded, so the navigation data has to be rebuilt
    // before the walk for paths to take account of them.
    Navigation::current()->Rebuild();
    Encounter(Place<Event_World_3_Level_20_Win>())->PlayEvent();
    // Completed is reached through the event after the meeting, so getting there shows that the
    // blocked walker did not hold it up. The long limit covers the time he spends getting nowhere.
    ASSERT_TRUE(RunReading([] { return game().gameState() == GameState::Completed; }, 60s));
}

TEST_F(PenthouseTest, TheFightShutsTheStageWakesVulkAndLeavesSerrinToFightOnHerOwn) {
    const auto stage = Place<SwitchableObject>();
    const auto fight = Fight(stage);
    // Kalder is selected first, so that finding the hero selected at the end shows the fight
    // handing play back to him, not a selection that never changed.
    squad().SwitchPlayer(CharacterId::Kalder);
    fight->PlayEvent();
    Step(2);
    EXPECT_TRUE(stage->isOn()) << "the stage closes at once";
    EXPECT_FALSE(vulk->isEnabled()) << "he waits out the warning";
    EXPECT_FALSE(movement().canControl);

    // Just over two seconds carries the test past the warning: Vulk wakes and the controls come
    // back within that time, while two frames in both were still held.
    RunFor(2.1s);
    EXPECT_TRUE(vulk->isEnabled());
    EXPECT_TRUE(movement().canControl);
    EXPECT_EQ(squad().selectedPlayer(), hero);
    EXPECT_EQ(squad().GetSelectablePlayer(CharacterId::Serrin), nullptr) << "Serrin is her own";
    EXPECT_TRUE(serrin->infiniteHp);
}

TEST_F(PenthouseTest, TheIntroHidesTheStickUntilTheMeetingHasBecomeAFight) {
    // The returned meeting is not kept, as it lives on in the scene. The intro below is not told
    // about it, so it must be placed before the intro plays.
    Encounter(Fight(Place<SwitchableObject>()));
    const auto intro = Place<LevelIntro_World_3_Level_22>();
    Step(2);
    EXPECT_FALSE(VirtualPadController::instance()->content->isActive());
    intro->PlayEvent();
    // Waits for the last link of the chain, from intro to meeting to fight, and reads each dialog
    // on the way. The 60 seconds include the squad's walk to its marks.
    ASSERT_TRUE(RunReading([&] { return vulk->isEnabled(); }, 60s));
    EXPECT_TRUE(VirtualPadController::instance()->content->isActive()) << "the fight gives the stick back";
    EXPECT_EQ(squad().selectedPlayer(), hero);
}

TEST_F(PenthouseTest, VulkBeatenLeavesNobodyToBeHurtAndWins) {
    const auto defeated = Place<Event_World_3_Level_22_VulkDefeated>({}, [&](Event_World_3_Level_22_VulkDefeated& it) {
        it.entity_Vulk = Point({0, 0, 10});
        it.npc_Serrin = serrinWalker;
    });
    // Serrin's walker is set going before the event, which is given that same walker, so it starts
    // with her moving on her own.
    serrinWalker->Activate();
    Step(2);
    defeated->PlayEvent();
    ASSERT_TRUE(ReadThrough());
    ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::Completed; }));
    for (const Ref<PlayerEntity>& agent : squad().players()) EXPECT_TRUE(agent->infiniteHp);
    // The loop above would pass on an empty squad; the count of three rules that out and confirms
    // that Serrin is among those made unhurtable.
    EXPECT_EQ(squad().players().size(), 3);
}

// The boat casts off in view; the pause before the fade is real time, so a slowed clock does not stretch it, and with
// no closing film the ending follows once the harbour is put away.
TEST_F(World3StoryTest, TheWayOutWaitsInRealTimeThenPutsTheHarbourAwayAndGoesStraightOn) {
    const Ref<SceneObject> harbour = SceneObject::Create("Harbour");
    const Ref<SceneObject> castOff = SceneObject::Create("CastOff");
    castOff->SetActive(false);
    const auto fader = Place<UIViewController>();
    const Ref<SceneObject> mark = Point({5, 9, 5});
    const auto exit = Place<Event_World_3_Level_25_Exit>({}, [&](Event_World_3_Level_25_Exit& it) {
        it.exit = castOff;
        it.exitFocusPoint = Point({0, 6, -6});
        it.exitFocusDuration = 0;
        it.endingFader = fader;
        // The following event is recognised by the camera, which it moves to the mark. The mark
        // lies away from the exit's own focus point, so the two cannot be confused.
        it.endingEventObject = Place<Event_World_3_Level_24_Beginning>(
            {}, [&](Event_World_3_Level_24_Beginning& next) { next.cameraResetPoint = mark; });
        it.levelObject = harbour;
    });
    // At a quarter of normal speed, three real seconds are 0.75 seconds of game time. A pause
    // counted on the slowed clock would last twelve real seconds and miss the check made after
    // four.
    Time::SetScale(0.25f);
    exit->PlayEvent();
    Step(2);
    EXPECT_TRUE(castOff->isActive());
    EXPECT_TRUE(hero->infiniteHp);

    RunFor(2.5s);
    EXPECT_EQ(fader->viewState(), ViewState::Closed);
    RunFor(1.5s);
    EXPECT_NE(fader->viewState(), ViewState::Closed) << "three seconds of real time, not of the slowed clock";
    ASSERT_TRUE(Opens(fader));
    ASSERT_TRUE(RunUntil([&] { return !harbour->isActive(); }));
    EXPECT_FALSE(hero->object().isActive());
    // The event has to put the time scale back itself; the test set it to 0.25 and does not
    // restore it.
    EXPECT_FLOAT_EQ(Time::scale(), 1);
    ASSERT_TRUE(RunUntil([&] {
        return Distance(MainCameraController::instance()->position(), mark->position()) < 0.01f;
    })) << "the ending event is played";
}

TEST_F(World3StoryTest, TheLastLevelPaysAFirstFinishThoughItsWinRecordsTheLevelThenThanksAndShowsTheSplash) {
    // The fanfare without its result view, which wants a story level's referee.
    const auto fanfare = Place<RunEndViewController>({}, [&](RunEndViewController& view) {
        view.showLevelResultView = false;
        view.levelResultViewController = Place<LevelResultViewController>();
    });
    // Replaces the fixture's bare win view, because this test must see the fanfare open and close
    // it by hand for the ending to move on.
    hud().gameWinView = fanfare;
    const auto ending = Place<Event_World_3_Level_25_Ending>({}, [&](Event_World_3_Level_25_Ending& it) {
        // Kept alive because ProvideReward is started on it again, further down, with other
        // rewards.
        it.destroyOnEnded = false;
        it.endingViewController = Place("Story/EndingView")->Get<EndingViewController>();
        it.completionReward = {RewardType::Currency, "", 500};
    });
    const Ref<EndingViewController> view = ending->endingViewController;
    ending->PlayEvent();
    ASSERT_TRUE(Opens(fanfare));
    EXPECT_EQ(game().gameState(), GameState::Completed);
    // Written after the win but before the reward, as in a real run. The ending must still treat
    // this as a first finish, so it cannot decide by looking at the record at payment time.
    save().SetLevelRecord(LevelInfoManager::GetCurrentLevel(), 3, 100);  // as the result view does

    fanfare->Close();
    const Ref<RewardPanelController> panel = RewardPanelController::instance();
    ASSERT_TRUE(Opens(panel));
    EXPECT_EQ(save().currency(), 500);
    panel->Close();
    ASSERT_TRUE(RunUntil([&] { return view->thanksPanel->object().isActive(); }));
    // Long enough for the thanks panel to give way to the splash image, which is checked by one
    // being off and the other on.
    RunFor(3.5s);
    EXPECT_FALSE(view->thanksPanel->object().isActive());
    EXPECT_TRUE(view->splashImagePanel->object().isActive());

    // New gear is given once; gear the player has already, and things to use up, are not given at the end. A reward
    // that is given opens its panel at once.
    save().playerInventory().AddItem("Tavro_Alt", 1);
    // A missing inventory entry counts as zero packs, so the comparison works whether or not the
    // save began with some.
    const auto packs = [] {
        const auto entry = save().playerInventory().GetItem("HealthPack");
        return entry ? entry->quantity : 0;
    };
    const int packsBefore = packs();
    // Each row pairs a reward with whether it should be given, and the order matters: Kalder_Alt
    // is given in the third row, and that is why the same item is refused in the fourth.
    const std::tuple<Reward, bool> rewards[] = {
        {{RewardType::Equipment, "Tavro_Alt", 1}, false},
        {{RewardType::ConsumableItem, "HealthPack", 1}, false},
        {{RewardType::Equipment, "Kalder_Alt", 1}, true},
        {{RewardType::Equipment, "Kalder_Alt", 1}, false},
    };
    for (const auto& [reward, isGiven] : rewards) {
        ending->completionReward = reward;
        // Runs the reward step by itself, without replaying the whole ending for each row.
        ending->Start(ending->ProvideReward());
        Step(3);
        EXPECT_EQ(panel->viewState() != ViewState::Closed, isGiven) << reward.id;
        if (!isGiven) continue;
        ASSERT_TRUE(Opens(panel));
        panel->Close();
        // The panel must be fully closed before the next row. Left open after the third, it would
        // make the refused fourth row look as if it had been given.
        ASSERT_TRUE(Closes(panel));
    }
    // Still one of each: the refused rows must not have raised the quantities without showing a
    // panel.
    EXPECT_EQ(save().playerInventory().GetItem("Tavro_Alt")->quantity, 1);
    EXPECT_EQ(save().playerInventory().GetItem("Kalder_Alt")->quantity, 1);
    EXPECT_EQ(packs(), packsBefore);
    EXPECT_EQ(save().currency(), 500);

    // A replay of the level, recorded before its ending, pays its crons no more.
    const auto replay = Place<Event_World_3_Level_25_Ending>({}, [&](Event_World_3_Level_25_Ending& it) {
        it.endingViewController = Place("Story/EndingView")->Get<EndingViewController>();
        it.completionReward = {RewardType::Currency, "", 500};
    });
    // Held separately because this replay, unlike the first ending, is not told to stay once it
    // has ended.
    const Ref<CanvasGroup> thanksAgain = replay->endingViewController->thanksPanel;
    replay->PlayEvent();
    // In the first run the thanks came after the reward panel, so waiting for them here means the
    // point of payment has passed, and a closed panel with 500 still in hand shows that nothing
    // was paid.
    ASSERT_TRUE(RunUntil([&] { return thanksAgain->object().isActive(); }));
    EXPECT_EQ(panel->viewState(), ViewState::Closed);
    EXPECT_EQ(save().currency(), 500);
}

}  // namespace
}  // namespace kova
