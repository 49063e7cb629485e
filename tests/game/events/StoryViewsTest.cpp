/*
 * Plays dialogs, lesson cards, timed levels, rescues, cutscenes and videos, and checks what is on
 * screen, who has the controls and how the level ends. Most tests start an event, answer it with
 * taps or keys and wait for the event queue to run dry, since a dialog played as an event pauses
 * the game until it is over. Others call Show on the dialog panel directly when only the panel
 * matters. Many checks depend on timing: presses made just after a panel opens are ignored, and
 * lines type themselves out while time runs.
 */
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameDataManager.h"
#include "game/enemies/core/Waypoints.h"
#include "game/events/framework/DialogPanelController.h"
#include "game/events/framework/EnemyWatchers.h"
#include "game/events/framework/EventStarters.h"
#include "game/events/framework/GameEventUtil.h"
#include "game/events/framework/GenericGameEventPlayer.h"
#include "game/events/framework/LevelEvents.h"
#include "game/events/framework/TutorialPanelController.h"
#include "game/events/framework/cutscenes/CutsceneManager.h"
#include "game/events/framework/cutscenes/VideoManager.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/ui/hud/CountdownTimer.h"
#include "game/ui/hud/PlayerPanelController.h"
#include "game/ui/hud/PlayerStatsPanelController.h"
#include "game/ui/pad/VirtualPadController.h"
#include "support/game/HudTest.h"

namespace kova {

namespace {

// One hero in a room, with the two story panels at hand. The panels are taken from the HUD before
// the constructor's body spawns the hero, and they stay those of that scene: a test that loads a
// scene again has to ask hud() for the new ones.
class StoryTest : public HudTest {
public:
    StoryTest() { SpawnHero(); }

    void PlayIntroOf(std::string_view scene) { GenericGameEventPlayer::PlayLevelIntroEvent(false, scene); }

    const Ref<DialogPanelController> dialog = hud().dialogPanelController;
    const Ref<TutorialPanelController> tutorial = hud().tutorialPanelController;
};

TEST_F(StoryTest, ATapCompletesALineAndTheNextMovesOn) {
    LocalizationManager::ChangeLanguage("Spanish");
    GenericGameEventPlayer::PlayDialogEvent("Dialog_TestParade");
    ASSERT_TRUE(Opens(dialog));
    EXPECT_TRUE(game().isPaused());
    EXPECT_THAT(dialog->textSpeech->text(), ::testing::Not(::testing::EndsWith("salir.")));

    TapOn("ReadOn");
    EXPECT_THAT(dialog->textSpeech->text(), ::testing::Not(::testing::EndsWith("salir.")))
        << "A tap meant for the game behind took the line as read as soon as it came up.";
    // After half a second taps count. The first completes the line that is still being typed, the
    // second goes on to the next.
    RunFor(0.5s);
    TapOn("ReadOn");
    EXPECT_THAT(dialog->textSpeech->text(), ::testing::EndsWith("salir."));
    TapOn("ReadOn");
    RunFor(1s);
    EXPECT_EQ(dialog->textSpeech->text(), "¡Allá voy!");
    EXPECT_EQ(dialog->textSpeaker->text(), "Tavro");

    // The second line typed itself out during the second above, so a single tap ends the dialog.
    TapOn("ReadOn");
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_TRUE(dialog->isFinished());
    EXPECT_FALSE(game().isPaused());
}

// The attack keys read on too, but a player still striking when a dialog comes up pages through none of it: not
// with a press made as it slides in, nor with those made just after.
TEST_F(StoryTest, TheAttackKeyOfAFightPagesThroughNoDialog) {
    // The key stays down for one step, so a frame sees it pressed before it is released.
    const auto press = [&](Key key) {
        Input::PressKey(key);
        Step();
        Input::ReleaseKey(key);
        Step();
    };
    const auto isTyped = [&] { return dialog->textSpeech->text().ends_with("on your way out."); };
    dialog->Show("Dialog_TestParade");
    press(Key::J);
    ASSERT_TRUE(Opens(dialog));
    for (const Key key : {Key::J, Key::Space}) press(key);
    EXPECT_FALSE(isTyped());
    // Long enough for presses to count, but too short for the line to finish typing. The press
    // below is therefore the one that completes it.
    RunFor(0.5s);
    EXPECT_FALSE(isTyped()) << "The line was cut short before the player read on.";

    press(Key::J);
    EXPECT_TRUE(isTyped()) << "[" << dialog->textSpeech->text() << "] " << int(dialog->viewState());
    press(Key::J);
    RunFor(1s);
    EXPECT_EQ(dialog->textSpeech->text(), "On my way!");
}

// The key that reads the last line on is the talk's: Tavro does not take it as well once his buttons show again.
TEST_F(StoryTest, TheKeyThatEndsATalkIsNotTakenAgainByTheHeroBehindIt) {
    // The game's own usage count shows whether the key reached Tavro, even if the throw itself is
    // over before anyone looks.
    const auto throws = [] { return GameDataManager::gameData()->gameStatistics().usageCount_YoyoBlast; };
    const int before = throws();
    dialog->Show("Dialog_TestParade");
    ASSERT_TRUE(Opens(dialog));
    // The condition does the work: each poll presses the key and then runs 0.6 seconds, longer
    // than the time for which presses are ignored. The press that closes the panel is thus the
    // last one made.
    ASSERT_TRUE(RunUntil([&] {
        Input::PressKey(Key::J);
        Step();
        Input::ReleaseKey(Key::J);
        RunFor(0.6s);
        return dialog->viewState() == ViewState::Closed;
    }));
    RunFor(1s);
    EXPECT_EQ(throws(), before);

    // The check the other way round: the same key in play adds exactly one throw, so the unchanged
    // count above was not due to a dead key.
    Input::PressKey(Key::J);
    Step();
    Input::ReleaseKey(Key::J);
    RunFor(0.5s);
    EXPECT_EQ(throws(), before + 1) << "A key pressed in play still throws.";
}

// A scene loaded again starts its story zones afresh, however it was entered: each try of a level is told its talks
// and its lesson cards as the first was.
TEST_F(StoryTest, EveryTryOfALevelTellsItsTalksAndLessonsAgain) {
    // Places one zone, names its talk or its lesson depending on which trigger it carries, and
    // sets the hero down on it. Whether the panel came up is noted before it is closed, and the
    // queue is emptied so that the next zone starts with nothing pending.
    const auto walkInto = [&](std::string_view kind, std::string_view name, float z, const Ref<ViewController>& panel) {
        const Ref<SceneObject> zone = Place(kind, {0, 0, z});
        if (const Ref<DialogEventTrigger> talk = zone->Get<DialogEventTrigger>()) talk->dialogInfoName = name;
        if (const Ref<TutorialEventTrigger> lesson = zone->Get<TutorialEventTrigger>()) lesson->tutorialName = name;
        hero->object().SetPosition({0, kCenterHeight, z});
        RunFor(0.5s);
        const bool isTold = panel->viewState() != ViewState::Closed;
        panel->Close();
        EXPECT_TRUE(QueueRunsDry());
        return isTold;
    };
    // The panels are asked of hud() on every call, because the scene has been loaded anew between
    // calls. Both zones are tried before the results are joined, so a missing talk does not hide a
    // missing lesson.
    const auto tellsBoth = [&] {
        const bool talk = walkInto("Story/Dialog", "Dialog_TestParade", 3, hud().dialogPanelController);
        const bool lesson = walkInto("Story/Tutorial", "Tutorial_Crons", 6, hud().tutorialPanelController);
        return talk && lesson;
    };
    // A failed assertion leaves only this lambda. The test goes on, and the button's name in the
    // message tells which one was missing.
    const auto tapWhenShown = [&](std::string_view button) {
        ASSERT_TRUE(RunUntil([&] { return IsShown(button); })) << button;
        TapOn(button);
    };
    // Each entry leaves the level in its own way and must end in a freshly loaded scene. They run
    // in this order in one test, so each begins where the one before it ended.
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"a retry from the pause menu",
         [&] {
             tapWhenShown("Pause");
             ASSERT_TRUE(Opens(hud().pauseMenu));
             TapOn("Retry");
         }},
        {"a retry from the lose view",
         [&] {
             // With revival off, the lost run goes to the view that has the Retry button instead
             // of waiting for an answer to an offer.
             game().canReviveWhenGameOver = false;
             hero->Kill();
             tapWhenShown("Retry");
         }},
        {"a third retry in a row", [&] { game().Replay(false); }},
        {"a new visit", [&] { LoadScene("TestRoom"); }},
    };
    EXPECT_TRUE(tellsBoth());
    for (const auto& [way, enter] : ways) {
        SCOPED_TRACE(way);
        enter();
        Step(2);
        ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::Started; }));
        // The old reference belongs to the scene just left. It is cleared so that SpawnHero fills
        // it again, and walkInto then moves the new hero.
        hero = nullptr;
        SpawnHero();
        EXPECT_TRUE(tellsBoth());
    }
}

TEST_F(StoryTest, ADialogCanReadItselfAndStayOpenOnItsLastLine) {
    dialog->autoProceed = true;
    dialog->closeOnDialogFinished = false;
    dialog->Show("Dialog_TestParade");
    RunFor(3s);
    EXPECT_TRUE(dialog->isFinished());
    EXPECT_EQ(dialog->viewState(), ViewState::Ready);

    // A new showing starts over: Skip closes the panel although it is set to stay open after its
    // last line, and isFinished speaks of this showing, not of the one before.
    dialog->Show("Dialog_TestParade");
    dialog->Skip();
    EXPECT_TRUE(Closes(dialog));
    EXPECT_FALSE(dialog->isFinished());
}

// Skip closes the panel without taking the dialog as read, so anything that waited for the last line instead of the
// panel closing would hold the queue, and every hint after it, for good.
TEST_F(StoryTest, ASkippedDialogLeavesTheLaterHintsToPlay) {
    GenericGameEventPlayer::PlayDialogEvent("Dialog_TestParade");
    ASSERT_TRUE(Opens(dialog));
    TapOn("Skip");
    ASSERT_TRUE(QueueRunsDry()) << "The skipped dialog held the queue.";
    EXPECT_FALSE(dialog->isFinished());
    EXPECT_FALSE(game().isPaused());

    // Two hints in a row, so the second also proves that a skipped hint, and not just a skipped
    // event, lets the queue go.
    for (const float z : {3.f, 7.f}) {
        const Ref<SceneObject> hint = Place("Story/Dialog", {0, 0, z});
        hint->Get<DialogEventTrigger>()->dialogInfoName = "Dialog_TestParade";
        hero->object().SetPosition({0, kCenterHeight, z});
        ASSERT_TRUE(Opens(dialog)) << "The hint at z " << z << " never came up after a Skip.";
        EXPECT_TRUE(game().isPaused());
        TapOn("Skip");
        ASSERT_TRUE(QueueRunsDry());
        EXPECT_FALSE(game().isPaused());
    }
}

TEST_F(StoryTest, AMissingOrEmptyDialogTakesNoTime) {
    for (const char* name : {"Dialog_Missing", "Dialog_TestEmpty"}) {
        GenericGameEventPlayer::PlayDialogEvent(name);
        // No step is run after the call, so the queue must be free and the game running by the
        // time PlayDialogEvent returns.
        EXPECT_FALSE(events().isProcessingEvent()) << name;
        EXPECT_FALSE(game().isPaused()) << name;
    }
    ExpectError("Dialog_TestEmpty has no speeches");
}

// A story beat that holds the controls leaves the hero standing there, listening or watching: nothing hurts them
// meanwhile, however the beat took the controls, and a run lost under a dialog is told only once its last line has been
// read.
TEST_F(StoryTest, AHeroHeldByAStoryBeatIsNotHurtAndALossWaitsForTheDialogsEnd) {
    dialog->Show("Dialog_TestParade");
    EXPECT_EQ(HealthLostTo(1), 1) << "A hero who keeps the controls plays on under a dialog.";
    GameEventUtil::LockControls();
    EXPECT_EQ(HealthLostTo(1), 0);
    dialog->Close();
    RunFor(1s);
    EXPECT_EQ(HealthLostTo(1), 0) << "Held for a look with no words, they are still only watching.";
    GameEventUtil::UnlockControls();
    // A script may hold the pad and the hero alone, leaving the rest of the input on.
    VirtualPadController::instance()->ToggleActive(false);
    GameEventUtil::TogglePlayerControllability(*hero, false);
    EXPECT_EQ(HealthLostTo(1), 0);
    VirtualPadController::instance()->ToggleActive(true);
    GameEventUtil::TogglePlayerControllability(*hero, true);
    EXPECT_EQ(HealthLostTo(1), 1) << "Given the controls back, they can be hurt again.";
    dialog->Show("Dialog_TestParade");
    GameEventUtil::LockControls();

    // Hits do nothing to a held hero, but Kill still ends the run, which gives a loss in the
    // middle of the dialog.
    hero->Kill();
    EXPECT_EQ(game().gameState(), GameState::GameOver);
    RunFor(2s);
    EXPECT_EQ(hud().gameLoseView->viewState(), ViewState::Closed) << "It came up over the dialog.";
    // Each poll first asks whether the panel is closed. If not, the comma taps once and yields
    // false, so the loop reads on until the last line is gone.
    ASSERT_TRUE(RunUntil([&] { return dialog->viewState() == ViewState::Closed || (TapOn("ReadOn"), false); }));
    EXPECT_TRUE(Opens(hud().gameLoseView));
}

TEST_F(StoryTest, ATutorialWithoutAPictureStillOpensAndCanBeClosed) {
    GenericGameEventPlayer::PlayTutorialEvent("Tutorial_Missing");
    ASSERT_TRUE(Opens(tutorial));
    // The picture stays empty, yet the card has to open and take its button, or the queue would
    // never run dry.
    EXPECT_FALSE(tutorial->imageTutorial->sprite());
    TapOn("GotIt");
    EXPECT_TRUE(QueueRunsDry());
}

TEST_F(StoryTest, TheFirstLevelTeachesTheStickAndHidesTheRestUntilAGadgetIsTaught) {
    PlayIntroOf("World_1_Level_1");
    ASSERT_TRUE(Opens(tutorial));
    EXPECT_EQ(tutorial->imageTutorial->sprite(), TutorialPanelController::LoadTutorialImage("Tutorial_Movement"));
    // Two empty pictures would also be equal, so the comparison above counts only if there is a
    // picture at all.
    EXPECT_TRUE(tutorial->imageTutorial->sprite());
    TapOn("GotIt");
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_TRUE(IsShown("Stick"));
    for (const char* control : {"Action1", "Action2", "OpenGadgets", "OpenItems"}) EXPECT_FALSE(IsShown(control));

    GenericGameEventPlayer::PlayGadgetMenuTutorialEvent();
    ASSERT_TRUE(Opens(tutorial));
    TapOn("GotIt");
    ASSERT_TRUE(QueueRunsDry());
    // The gadget lesson brings back its own button and the menu. Action1 has not been taught yet
    // and stays hidden.
    EXPECT_TRUE(IsShown("Action2") && IsShown("OpenGadgets"));
    EXPECT_FALSE(IsShown("Action1"));
}

// One timed event, how long it runs and how the level ends when the time is up: some clocks are
// lost to, others are outlasted.
struct Timer {
    std::string event;
    EngineTest::Duration length;
    GameState outcome;
};

class TimerTest : public StoryTest, public ::testing::WithParamInterface<Timer> {};

// Looks one second before and one second after the end. For a length of 60 seconds the level must
// still be running at 59 and be decided at 61.
TEST_P(TimerTest, EndsTheLevelOnTimeWithoutRevival) {
    events().PlayEvent(GetParam().event);
    RunFor(GetParam().length - 1s);
    EXPECT_EQ(game().gameState(), GameState::Started);
    RunFor(2s);
    EXPECT_EQ(game().gameState(), GetParam().outcome);
    EXPECT_FALSE(game().CanRevive());
}

// The event's name becomes the name of the test, so the names must be unique and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, TimerTest,
                         ::testing::Values(Timer{"LevelIntro_World_1_Level_5", 60s, GameState::GameOver},
                                           Timer{"LevelIntro_World_1_Level_36", 30s, GameState::Completed},
                                           Timer{"GadgetDashPawsTrialStartedEvent", 80s, GameState::GameOver},
                                           Timer{"TimerCountdown", 180s, GameState::Completed}),
                         [](const auto& info) { return info.param.event; });

// The timed intros forbid revival as soon as their dialog is over, not only when the clock runs out.
class TimedIntroTest : public StoryTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TimedIntroTest, AFallBeforeTheClockRunsOutOffersNoRevivalEither) {
    events().PlayEvent(GetParam());
    // Five seconds is far short of the 30 and 60 second clocks, so it is the intro that has ruled
    // out the revival, not the end of the time.
    RunFor(5s);
    hero->Kill();
    ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::GameOver; }));
    RunFor(2s);
    EXPECT_FALSE(game().CanRevive());
    EXPECT_FALSE(IsShown("Pay"));
    EXPECT_TRUE(IsShown("Retry"));
}

INSTANTIATE_TEST_SUITE_P(, TimedIntroTest,
                         ::testing::Values("LevelIntro_World_1_Level_5", "LevelIntro_World_1_Level_36"));

TEST_F(StoryTest, ACaptiveGetsAPortraitAndTheControlsWhenRescued) {
    const auto pirel = SpawnHero(CharacterId::Pirel, {8, 0, 0});
    // Fetched before the intro plays, since the test follows this same portrait from hidden to
    // shown.
    const auto portrait = PlayerPanelController::instance()->GetPlayerStatsPanel(pirel);
    PlayIntroOf("World_1_Level_37");
    EXPECT_FALSE(portrait->object().isActive());

    Place<PlayerRescuedEvent>({}, [](auto& rescue) { rescue.playerId = CharacterId::Pirel; })->PlayEvent();
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_TRUE(portrait->object().isActive());
    EXPECT_EQ(squad().selectedPlayer(), pirel);
    // Pirel stands at x 8, so the camera has gone over to her along with the selection.
    EXPECT_NEAR(camera().position().x, 8, 0.2f);
}

// A hero tailing a mark 9 units away. The three seconds in the constructor show that this distance
// alone neither wins nor loses, so what a test does next decides the outcome.
class TailTest : public StoryTest {
public:
    TailTest() {
        Place<TargetFollowingEventController>({}, [this](auto& tail) {
            tail.player = hero->object();
            tail.target = mark->object();
            tail.targetWaypointMover = mark;
        });
        RunFor(3s);
        EXPECT_EQ(game().gameState(), GameState::Started);
    }

    // Initialised before the constructor's body, which hands it to the controller. Its mover is
    // switched off, so the mark goes nowhere unless a test moves it.
    const Ref<WaypointMover> mark = Place<WaypointMover>({9, 0, 0}, [](auto& mover) { mover.SetEnabled(false); });
};

TEST_F(TailTest, IsWonWhenTheTargetArrives) {
    mark->reachedEnd = true;
    RunFor(2.2s);
    EXPECT_EQ(game().gameState(), GameState::Completed);
}

TEST_F(TailTest, IsLostForGoodWhenTheTargetGetsAway) {
    // This takes the mark from 9 to 11 units away, so the limit lies somewhere between the two.
    mark->object().Move({2, 0, 0});
    RunFor(1.2s);
    EXPECT_EQ(game().gameState(), GameState::GameOver);
    EXPECT_FALSE(game().CanRevive());
}

TEST_F(StoryTest, ACutsceneBorrowsTheCameraBehindItsCurtain) {
    const auto cutscenes = Place("Tests/Cutscenes")->Get<CutsceneManager>();
    bool isCovered = false;
    // A name that matches no cutscene must leave the manager idle.
    cutscenes->Play("Nothing");
    EXPECT_FALSE(cutscenes->isPlaying());

    // The callback reports the moment the curtain covers the screen. It must not run at once,
    // because the camera may be taken only after that.
    cutscenes->Play("Flyover", [&] { isCovered = true; });
    EXPECT_TRUE(cutscenes->isPlaying());
    EXPECT_FALSE(isCovered);
    RunFor(1s);
    EXPECT_TRUE(isCovered && IsShown("Letterbox"));
    EXPECT_NEAR(camera().position().y, 30, 0.01f);

    ASSERT_TRUE(RunUntil([&] { return !cutscenes->isPlaying(); }));
    EXPECT_FALSE(IsShown("Letterbox"));
    EXPECT_TRUE(camera().isLive());

    // Played again at the first moment the manager is free, and it still has to come to an end.
    cutscenes->Play("Flyover");
    EXPECT_TRUE(RunUntil([&] { return !cutscenes->isPlaying(); })) << "It began while the curtain was still opening.";
}

TEST_F(StoryTest, AVideoCompletesOnceHoweverOftenItIsStopped) {
    const auto videos = Place("Tests/Videos")->Get<VideoManager>();
    int completions = 0;
    videos->VideoCompletedEvent.Subscribe([&] { ++completions; });

    videos->Play("Opening");
    RunFor(1s);
    // Kept because the video is stopped a second time below, when the manager may no longer have a
    // current one.
    const Ref<VideoObject> video = videos->currentVideoObject();
    EXPECT_TRUE(video->content->Get<TextureImage>()->texture);
    EXPECT_FALSE(video->backdrop->isActive());

    // Stopped once by a tap on the screen and again by a click sent straight to the button, which
    // does not need it to be showing. The count must stay at one.
    TapOn("Stop");
    video->stopPlayingBtn->Click();
    RunFor(2s);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(videos->isPlaying() || video->object().isActive());
}

}  // namespace

}  // namespace kova
