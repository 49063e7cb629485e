/*
 * Checks how story events are queued, played, stopped and chained, and how beats are timed.
 * Scripts ask to be played, the manager runs one at a time, and each notes its start and end in
 * the fixture's diary, so the order of a whole run can be compared as a list. An event runs on
 * after PlayEvent returns, so tests call QueueRunsDry before they judge the full result. The last
 * two tests need no queue and only step a metronome through time.
 */
#include "engine/io/Preferences.h"
#include "game/enemies/npc/NPCPlayerBehaviour.h"
#include "game/events/framework/CloseUpEvents.h"
#include "game/events/framework/DialogPanelController.h"
#include "game/events/framework/EventStarters.h"
#include "game/events/framework/GameScript.h"
#include "game/events/framework/GenericGameEventPlayer.h"
#include "game/events/framework/Metronome.h"
#include "game/level/switching/Door.h"
#include "game/ui/pad/VirtualPadController.h"
#include "support/game/HudTest.h"

namespace kova {

namespace {

using ::testing::ElementsAre;

using Diary = std::vector<std::string>;

/// Notes its hooks, and lasts for a moment.
class Noted : public GameScript {
public:
    // Belongs to the fixture and must be set before the event is played, as the hooks write
    // through it.
    Diary* diary = nullptr;
    bool fails = false;

    void OnEventStarted() override { diary->push_back(object().name()); }
    Routine Play() override { return WhilePaused(Linger()); }
    // The slash marks an end. A name without its slashed partner thus belongs to an event that was
    // started but not ended.
    void OnEventEnded() override { diary->push_back("/" + object().name()); }

private:
    Routine Linger() {
        // Waits in real time, because the game is paused around it and game time stands still.
        co_await RealSeconds(0.1);
        // Using an empty Ref makes the script fail midway, after its start was noted and while the
        // game is paused.
        if (fails) Ref<SceneObject>()->Destroy();
    }
};

/// A story beat that opens a door which is marked for a close-up.
class Briefing : public GameScript {
public:
    Ref<SceneObject> viewpoint;
    Ref<GenericDoor> door;
    Ref<GameEventObject> successor;

    // The steps run in turn, each co_await holding back the rest, so the door is told to open only
    // after the dialog is closed. The controls stay locked until the camera is handed back to the
    // player.
    Routine Play() override {
        LockControls();
        AlertOver(Player());
        PlayerFaces(door);
        co_await CameraFocusAt(viewpoint, 0.5f);
        co_await ShowDialog(this, "Dialog_TestParade");
        door->SetIsOpened(true);
        CameraTargetSelectedPlayer();
        UnlockControls();
    }

    // Chains by asking for the next event only now. The door's close-up, asked for within Play, is
    // therefore ahead of it.
    void OnEventEnded() override { successor->PlayEvent(); }
};

KOVA_PLAIN_TYPE(Noted, GameEventObject);
KOVA_PLAIN_TYPE(Briefing, GameEventObject);

class EventQueueTest : public HudTest {
public:
    EventQueueTest() { SpawnHero(); }

    // The object's name doubles as the diary entry and as the key under which the manager
    // remembers the event, so tests that check a record need a name of their own.
    Ref<Noted> Make(std::string name) {
        const auto event = Place<Noted>({}, [this](Noted& made) { made.diary = &diary; });
        event->object().SetName(std::move(name));
        return event;
    }

    Diary diary;
};

TEST_F(EventQueueTest, PlaysOneAtATimeAndLetsUrgentOnesJumpTheQueue) {
    const auto b = Make("B");
    const auto gone = Make("Gone");
    // A starts at once, and the others wait behind it. Asking for B twice leaves it in the queue
    // once.
    for (const auto& event : {Make("A"), b, b, gone}) event->PlayEvent();
    events().PlayEvent(*Make("X"), true);
    // Each urgent event goes to the front of those waiting, so Y, asked for last, plays before X.
    // Neither cuts A short.
    events().PlayEvent(*Make("Y"), true);
    // Destroyed while it waits, so the queue must pass over it without a record.
    gone->object().Destroy();

    // The record is made when an event starts, not when it ends: A is still playing here.
    EXPECT_TRUE(GameEventManager::IsEventPlayedBefore("A"));
    EXPECT_FALSE(GameEventManager::IsEventPlayedBefore("B"));
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_THAT(diary, ElementsAre("A", "/A", "Y", "/Y", "X", "/X", "B", "/B"));
    EXPECT_FALSE(GameEventManager::IsEventPlayedBefore("Gone"));
}

TEST_F(EventQueueTest, AnEventAskedForWhileItPlaysRepeatsOnlyIfItIsKept) {
    const auto kept = Make("Kept");
    kept->destroyOnEnded = false;
    for (const auto& event : {Make("Spent"), kept}) {
        event->PlayEvent();
        // This second request comes while the first is playing. Spent is destroyed at its end, so
        // the request lapses with it, whereas Kept is still there to play again.
        event->PlayEvent();
        ASSERT_TRUE(QueueRunsDry());
    }
    EXPECT_THAT(diary, ElementsAre("Spent", "/Spent", "Kept", "/Kept", "Kept", "/Kept"));
}

TEST_F(EventQueueTest, AStoppedEventNeverEndsAndTheNextStartsAtOnce) {
    const auto kept = Make("A");
    kept->destroyOnEnded = false;
    kept->PlayEvent();
    Make("B")->PlayEvent();

    events().StopCurrentEvent();
    // No time has passed since the stop, so B started within that call. A has no "/A", as its end
    // hook is skipped.
    EXPECT_THAT(diary, ElementsAre("A", "B"));
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_THAT(diary, ElementsAre("A", "B", "/B"));
    EXPECT_TRUE(kept);
}

TEST_F(EventQueueTest, AFailingScriptIsLoggedAndJamsNeitherTheQueueNorTheLevel) {
    const auto broken = Make("Broken");
    broken->fails = true;
    broken->PlayEvent();
    ASSERT_TRUE(QueueRunsDry());
    ExpectError("Broken");
    // The failure came inside WhilePaused, so the pause must be lifted even when the script
    // doesn't finish.
    EXPECT_FALSE(game().isPaused());

    Make("Next")->PlayEvent();
    EXPECT_EQ(diary.back(), "Next");
}

TEST_F(EventQueueTest, AOneTimeTemplatePlaysOnceAndAnUnknownNameNever) {
    EXPECT_FALSE(events().PlayEvent("NoSuchEvent"));
    EXPECT_TRUE(events().PlayEvent("TestOnce"));
    // The first request has already left its record, which bars a second one until the records are
    // deleted.
    EXPECT_FALSE(events().PlayEvent("TestOnce"));

    GameEventManager::DeleteAllEventRecords();
    EXPECT_TRUE(events().PlayEvent("TestOnce"));
}

TEST_F(EventQueueTest, StartersAskAtTheirOwnMoments) {
    using enum GameEventPlayTime;
    // Counts how many of these three have started so far.
    const auto played = [] {
        return std::ranges::count_if(std::array{"TestOnce", "DialogEvent", "GameWinEvent"},
                                     GameEventManager::IsEventPlayedBefore);
    };
    Place<GameEventScheduler>({}, [](GameEventScheduler& scheduler) {
        // The entries are out of order in time, and the unknown name stands before TestOnce, so an
        // entry that can't be played must not hold up those after it.
        scheduler.scheduleEntries = {
            {"GameWinEvent", AfterFirstPhysicsStep}, {"NoSuchEvent", OnCreate}, {"TestOnce", OnCreate}};
    });
    const auto player = Place<GameEventPlayer>({}, [](GameEventPlayer& made) {
        made.eventName = "DialogEvent";
        made.playTime = OnFirstFrame;
    });
    // Only the OnCreate entry has been served, as no step has been taken yet.
    EXPECT_EQ(played(), 1);

    // The pause must not hold the starters back: both remaining events are to begin, and the level
    // is completed without the game being resumed by the test.
    game().PauseGame();
    Step();
    EXPECT_GE(played(), 2);
    EXPECT_FALSE(player->object().isActive());
    Step(3);
    EXPECT_EQ(game().gameState(), GameState::Completed);
}

TEST_F(EventQueueTest, AStoryBeatRunsFromItsTriggerThroughTheCloseUpToTheGoal) {
    const auto door = Place("Kit/SlidingDoor", {12, 0, 8})->Get<GenericDoor>();
    door->playDoorOpenEvent = true;
    const auto briefing = Place<Briefing>();
    briefing->viewpoint = SceneObject::Create("Viewpoint");
    briefing->viewpoint->SetPose({4, 9, -3}, Euler(40, 0, 0));
    briefing->door = door;
    briefing->successor = Make("Successor");
    // The zone lies on the straight way from the hero's start to the goal at z = 9, so one forward
    // push sets off the story and a later one wins.
    PlaceZone({0, 1, 3}, {4, 2, 1})->Add<GameEventTrigger>()->eventObject = briefing;
    Place("Kit/Goal", {0, 0, 9});

    PushStick({0, 1});
    ASSERT_TRUE(Opens(hud().dialogPanelController));
    ReleaseStick();
    EXPECT_TRUE(GameEventManager::IsEventPlayedBefore("Briefing"));
    // Hidden by LockControls for as long as the briefing plays.
    EXPECT_FALSE(VirtualPadController::instance()->content->isActive());
    EXPECT_THAT(camera().position(), IsNear({4, 9, -3}));

    TapOn("Skip");
    // The pause belongs to the door's close-up. The door is still shut when it begins and opens
    // during it, while the successor has yet to start.
    ASSERT_TRUE(RunUntil([] { return game().isPaused(); }));
    EXPECT_FALSE(door->isOpened());
    ASSERT_TRUE(RunUntil([&] { return door->isOpened(); }));
    EXPECT_TRUE(diary.empty());
    EXPECT_FALSE(camera().target);

    ASSERT_TRUE(QueueRunsDry());
    EXPECT_THAT(diary, ElementsAre("Successor", "/Successor"));
    EXPECT_EQ(camera().target, hero->object());
    // The close-up must leave the door's mark as it was.
    EXPECT_TRUE(door->playDoorOpenEvent);

    PushStick({0, 1});
    EXPECT_TRUE(RunUntil([] { return game().gameState() == GameState::Completed; }));
}

TEST_F(EventQueueTest, ACloseUpReturnsToWhatTheCameraFollowed) {
    const Ref<SceneObject> followed = SceneObject::Create("Followed");
    camera().SetTarget(followed);
    const auto closeUp = Place<CameraFocusEvent>();
    closeUp->SetFocusPosition({20, 0, 0});
    // Starts away from 20, so the check fails if the action is never run.
    float seenFrom = 0;
    closeUp->eventSequence.entries.push_back({.waitSeconds = 0.2f, .waitInRealtime = true});
    // Samples the camera in the middle of the close-up, since by the time the queue is dry it is
    // back at its old target.
    closeUp->eventSequence.entries[0].action.Subscribe([&] { seenFrom = camera().position().x; });

    closeUp->PlayEvent();
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_NEAR(seenFrom, 20, 0.1f);
    EXPECT_EQ(camera().target, followed);

    GenericGameEventPlayer::PlaySwitchToggleEvent(*followed, true);
    EXPECT_FALSE(game().isPaused()) << "There is nothing to switch, and so nothing to look at.";
}

TEST_F(EngineTest, BeatsAreOnForTheirShareOfTheBeat) {
    using enum Beat::BeatType;
    // One beat of a second, sampled in the middle of each tenth, and two tenths of the next.
    const std::vector<std::pair<Beat::BeatType, std::string>> cases = {
        {Off, "............"},      {Short, "###........."},         {Half, "#####......."},   {Long, "#########..."},
        {Full, "##########.."},     {FullAndOn, "############"},     {Double, "###..###...."}, {Late, ".....###...."},
        {LateFull, ".....#####.."}, {LateFullAndOn, ".....#######"},
    };
    // At 60 bpm a beat lasts 1 s, or 200 steps of 0.005 s.
    frameTime = 0.005;
    for (const auto& [type, expected] : cases) {
        bool isLit = false;
        const auto metronome = Place<Metronome>();
        const auto beat = metronome->object().Add<Beat>();
        metronome->bpm = 60;
        // Only the first beat has anything to light. The last two samples fall in the second beat
        // and so tell a light that stays on from one that goes out with its beat.
        metronome->firstBeat = {beat};
        beat->beatType = type;
        beat->beatOnEvent.Subscribe([&] { isLit = true; });
        beat->beatOffEvent.Subscribe([&] { isLit = false; });

        std::string seen;
        while (seen.size() < expected.size()) {
            // Ten steps lead to 0.05 s, the middle of the first tenth, and twenty more to the
            // middle of each next one, up to 1.15 s. Sampling there keeps clear of the moments
            // when the light changes.
            Step(seen.empty() ? 10 : 20);
            seen += isLit ? '#' : '.';
        }
        EXPECT_EQ(seen, expected) << EnumName(type);
        // Switched off before isLit goes out of scope, because the subscribed lambdas refer to it.
        metronome->object().SetActive(false);
    }
}

TEST_F(EngineTest, AMetronomeLoopsUntilStoppedAndForksOnce) {
    int bars = 0;
    int forkedBars = 0;
    // Neither starts by itself nor loops, so the single bar it counts can only come from Fork.
    const auto fork = Place<Metronome>({}, [](Metronome& made) { made.startOnStart = made.loop = false; });
    fork->endOfBeatEvent.Subscribe([&] { ++forkedBars; });
    const auto metronome = Place<Metronome>();
    metronome->bpm = 120;
    metronome->threeBeats = true;
    metronome->forks = {fork};
    metronome->endOfBeatEvent.Subscribe([&] { ++bars; });

    metronome->Fork();
    RunFor(3.3s);
    // Three beats of 0.5 s make a bar of 1.5 s, so bars have ended at 1.5 and 3 s.
    EXPECT_EQ(bars, 2);
    metronome->Stop();
    RunFor(6s);
    // Stop lets the bar under way finish, at 4.5 s, and begins no other. Without it there would be
    // six bars by 9.3 s.
    EXPECT_EQ(bars, 3);
    EXPECT_EQ(forkedBars, 1);
}

}  // namespace

}  // namespace kova
