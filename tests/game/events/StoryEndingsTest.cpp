/*
 * Plays the last events of the story in small levels built for them: a staged escape, the ending
 * with its views, and the fight with Vulk. Each fixture places heroes, doors or zones first and
 * then hands them to the event, and the tests drive it by putting heroes on checkpoints, reading
 * dialogs through and letting time run. Progress is read back from the event's state, the game
 * state, the countdown and the views. The stages depend on one another, so a test has to go
 * through the earlier ones to reach a later one.
 */
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "game/bosses/vulk/EnemyBoss_Vulk.h"
#include "game/data/run/LevelResultViewController.h"
#include "game/enemies/spawning/EnemyDropZone.h"
#include "game/events/framework/DialogPanelController.h"
#include "game/events/story/world1/FinalEscapeEvent.h"
#include "game/events/story/world1/StoryEndings.h"
#include "game/framework/relays/CollisionMessageRelay.h"
#include "game/level/interaction/Grabbing.h"
#include "game/level/switching/Door.h"
#include "game/level/switching/Switch.h"
#include "game/ui/hud/CountdownTimer.h"
#include "game/ui/hud/GameOverViewController.h"
#include "game/ui/hud/GameWinViewController.h"
#include "game/ui/menus/EndingViewController.h"
#include "support/game/StoryTest.h"

namespace kova {
namespace {

using StoryEndingTest = StoryTest;

/// The escape's level in small: Dunmo's terminal west, Tavro's start south, Pirel north, the corridor's door past
/// her, the catch-up checkpoint east and the destination far east.
class FinalEscapeTest : public StoryEndingTest {
public:
    // The terminal, the corridor and the ending have to exist before the escape is placed, because
    // the lambda that sets up the event reads them. The first hero spawned stays the fixture's
    // hero, which makes him the one the tests compare with and move as Tavro.
    FinalEscapeTest() {
        SpawnHero();
        dunmo = SpawnHero(CharacterId::Dunmo, {-20, 0, 0});
        pirel = SpawnHero("Tests/CarriablePirel", {0, 0, 16});
        terminal = Place("Kit/StaySwitch", {-12, 0, 0})->Get<StayTriggerSwitch>();
        terminal->stayDuration = 20;

        const Ref<SceneObject> corridor = SceneObject::Create("Corridor");
        // Both doors are placed with the corridor object that the event receives as rushCorridor.
        // The tests watch this first one.
        firstDoor = PlaceDoor({0, 0, 22}, corridor);
        PlaceDoor({4, 0, 22}, corridor);

        ending = Place<EndingEvent>();
        ending->endingViewController = Place("Story/EndingView")->Get<EndingViewController>();
        escape = Place<FinalEscapeEvent>({}, [&](FinalEscapeEvent& event) {
            event.endingEvent = ending;
            event.hackTerminal = terminal;
            event.escapeStartPointPart1_Tavro = Point({0, 0, -10});
            event.escapeStartPointPart2_Tavro = Point({0, 0, 10});
            event.escapeStartPointPart2_Pirel = pirelPoint = Point({0, 0, 16});
            // The three relays lie over the ground points (0, 6), (12, 0) and (24, 0) in x and z.
            // The tests put a hero on exactly these points to report a checkpoint, so the numbers
            // have to change together.
            event.escapePart2CheckPoint = Relay({0, 2, 6});
            event.rushCorridor = corridor;
            event.dunmoCatchUpCheckpoint = Relay({12, 2, 0});
            event.dunmoCatchUpSpawnPoint = Point({-12, 0, 12});
            event.tavroWaitingPoint = Point({-6, 0, 20});
            event.destinationCheckpoint = Relay({24, 2, 0});
            event.rushCorridorEntrance = PlaceDoor({0, 0, -6});
            event.blockDoor = PlaceDoor({-8, 0, 6});
        });
    }

    /// Dunmo steps onto the terminal, and the hacking dialog hands over to Tavro.
    [[nodiscard]] bool Hack() {
        // The state is compared only once the dialog has been read through, so false can mean that
        // the reading failed or that the escape did not move on.
        Put(dunmo, terminal->position());
        return ReadThrough() && escape->state == FinalEscapeEvent::State::TavroEscape;
    }

    /// Tavro walks up to Pirel and picks her up.
    void PickUpPirel() {
        // With the point at z 16, Tavro is put down at z 13 and walks to z 15, one unit short of
        // Pirel. A failed walk is reported but does not end the helper, so a caller that depends
        // on the pick-up has to check carriedObject.
        Put(hero, pirelPoint->position() - Vec3(0, kCenterHeight, 3));
        EXPECT_TRUE(WalkTo(pirelPoint->position() - Vec3(0, kCenterHeight, 1)));
        Tap(1);
        RunFor(0.8s);
    }

    Ref<PlayerEntity> dunmo;
    Ref<PlayerEntity> pirel;
    Ref<StayTriggerSwitch> terminal;
    Ref<SceneObject> pirelPoint;
    Ref<Door> firstDoor;
    Ref<EndingEvent> ending;
    Ref<FinalEscapeEvent> escape;
};

TEST_F(FinalEscapeTest, RunsItsFourStagesOnOneCountdownAndEndsOnceAtTheDestination) {
    escape->destroyOnEnded = false;
    escape->PlayEvent();
    Step(2);
    EXPECT_TRUE(escape->rushCorridorEntrance->isOpened());
    EXPECT_FALSE(firstDoor->isOpened()) << "the corridor shuts only when a later stage is played";

    ASSERT_TRUE(Hack());
    EXPECT_FALSE(dunmo->destroyable || pirel->destroyable);
    EXPECT_EQ(squad().selectedPlayer(), hero);
    EXPECT_TRUE(IsNear(hero, escape->escapeStartPointPart1_Tavro));
    Step(2);
    EXPECT_NEAR(Countdown(), 30, 0.2f);

    Put(hero, {0, 0, 6});
    ASSERT_TRUE(ReadThrough());
    EXPECT_EQ(escape->state, FinalEscapeEvent::State::TavroAndPirelEscape);
    // One countdown has to run on across the stages. Less than 30 shows that it was not wound up
    // again, and more than 25 that reading the dialog cost little of it.
    const float left = Countdown();
    EXPECT_LT(left, 30);
    EXPECT_GT(left, 25) << "the dialog stopped the clock";

    // Reaching the catch-up point first counts, and the stage ends as soon as Pirel is in his arms.
    Put(hero, {12, 0, 0});
    EXPECT_TRUE(escape->reachedDunmoCatchUpCheckpoint());
    EXPECT_EQ(escape->state, FinalEscapeEvent::State::TavroAndPirelEscape);
    PickUpPirel();
    ASSERT_EQ(movement().carriedObject(), pirel->Get<GrabbableObject>());
    // With Pirel in his arms Tavro has no primary action, and the corridor that was shut in the
    // earlier stages is now open.
    EXPECT_FALSE(actions().enablePrimaryAction);
    EXPECT_TRUE(firstDoor->isOpened());
    ASSERT_TRUE(ReadThrough());
    EXPECT_EQ(escape->state, FinalEscapeEvent::State::DunmoCatupUp);
    EXPECT_EQ(squad().selectedPlayer(), dunmo);
    // While Dunmo is the one being played, Tavro stands at his waiting point without control and
    // cannot put Pirel down or throw her.
    EXPECT_TRUE(IsNear(hero, escape->tavroWaitingPoint));
    EXPECT_FALSE(hero->characterController->canControl);
    EXPECT_FALSE(actions().GetInteractionHandler<GrabbableObjectHandler>()->canDropOrThrow);

    // The escape outlives its end here, and a second report from the destination must not stop the ending that
    // the first one began.
    Put(dunmo, {24, 0, 0});
    EXPECT_EQ(game().gameState(), GameState::Completed);
    ASSERT_TRUE(Opens(dialog));
    // Going on to x 30 and back makes a second entry into the relay at x 24.
    Put(dunmo, {30, 0, 0});
    Put(dunmo, {24, 0, 0});
    RunFor(0.5s);
    // A reference turns false once its object is destroyed, so this comes before anything is read
    // through it.
    ASSERT_TRUE(ending);
    EXPECT_NE(dialog->viewState(), ViewState::Closed);
    EXPECT_NE(ending->endingViewController->viewState(), ViewState::Closed);
}

TEST_F(FinalEscapeTest, ARevivalStartsTheStageReachedAgainThroughAFreshCopy) {
    // Nothing here calls PlayEvent. The flag has to start the escape by itself, as Hack goes
    // straight to the terminal.
    escape->playOnStart = true;
    ASSERT_TRUE(Hack());
    Put(hero, {0, 0, 6});
    ASSERT_TRUE(ReadThrough());
    PickUpPirel();
    ASSERT_TRUE(movement().carriedObject());

    // Held so that it can be seen to go: with the old object destroyed and exactly one escape
    // found, the event was replaced and not merely reset.
    const Ref<SceneObject> lost = escape->object();
    ASSERT_TRUE(LoseAndRevive());
    Step(2);
    EXPECT_FALSE(lost);
    const std::vector<Ref<FinalEscapeEvent>> copies = Scenes::FindAll<FinalEscapeEvent>();
    ASSERT_EQ(copies.size(), 1u);
    const Ref<FinalEscapeEvent> copy = copies.front();
    // The copy keeps the stage that was reached but sets that stage up from its beginning: Pirel
    // is out of Tavro's arms, both stand at their part 2 start points, the corridor is shut again
    // and the terminal has no progress.
    EXPECT_EQ(copy->state, FinalEscapeEvent::State::TavroAndPirelEscape);
    EXPECT_FALSE(movement().carriedObject());
    EXPECT_TRUE(actions().enablePrimaryAction);
    EXPECT_TRUE(IsNear(hero, copy->escapeStartPointPart2_Tavro));
    EXPECT_TRUE(IsNear(pirel, copy->escapeStartPointPart2_Pirel));
    EXPECT_FALSE(firstDoor->isOpened());
    EXPECT_LT(terminal->progress(), 0.01f);

    ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::Started; }));
    ASSERT_TRUE(ReadThrough());
    Step(2);
    // The first run counted down from 30 across its stages, while a copy that begins at this stage
    // gets 10.
    EXPECT_NEAR(Countdown(), 10, 0.2f) << "a countdown of its own";
    // The reverse of the order in the test above: there the checkpoint was reached before the
    // pick-up, here after it. The stage needs both, and whichever comes second ends it.
    PickUpPirel();
    Put(hero, {12, 0, 0});
    ASSERT_TRUE(ReadThrough());
    EXPECT_EQ(copy->state, FinalEscapeEvent::State::DunmoCatupUp);
    Step(2);
    EXPECT_GT(Countdown(), 5) << "the stage runs on with the copy's clock";

    // The copy's run ends at the destination as the first one's would have.
    Put(dunmo, {24, 0, 0});
    EXPECT_TRUE(RunUntil([] { return game().gameState() == GameState::Completed; }, 2s));
    EXPECT_TRUE(Opens(dialog));
}

TEST_F(FinalEscapeTest, ARevivalBeforeTheRunLeavesEveryoneInPlaceAndTheTerminalAtNought) {
    escape->PlayEvent();
    // At x -14 Dunmo is well away from x -20, where he was spawned. A revival that sent him back
    // there would miss the 0.3 allowed below by far.
    Put(dunmo, terminal->position() + Vec3{-2, 0, 0});
    Step(2);
    // Taken after two steps, so that any settling after the move is not counted against the
    // revival.
    const Vec3 dunmoPlace = dunmo->position();
    ASSERT_TRUE(LoseAndRevive());
    Step(2);

    const Ref<FinalEscapeEvent> copy = Scenes::Find<FinalEscapeEvent>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->state, FinalEscapeEvent::State::DunmoHacking);
    EXPECT_LT(terminal->progress(), 0.01f);
    EXPECT_LT(Length(dunmo->position() - dunmoPlace), 0.3f);
}

TEST_F(StoryEndingTest, TheEndingWinsBeforeItsDialogThenShowsTheThanksForThreeSecondsAndTheSplash) {
    // The fanfare without its result view, which wants a story level's referee.
    const auto result = Place<LevelResultViewController>();
    const auto fanfare = Place<RunEndViewController>({}, [&](RunEndViewController& view) {
        view.showLevelResultView = false;
        view.levelResultViewController = result;
    });
    // Put in place before the ending is played, so that the win has this view to open.
    hud().gameWinView = fanfare;
    const auto ending = Place<EndingEvent>();
    const auto view = ending->endingViewController = Place("Story/EndingView")->Get<EndingViewController>();
    ending->PlayEvent();
    Step(2);
    EXPECT_EQ(game().gameState(), GameState::Completed);
    EXPECT_EQ(hud().gameWinView->viewState(), ViewState::Closed) << "the result waits for the dialog";

    ASSERT_TRUE(ReadThrough());
    ASSERT_TRUE(Opens(fanfare));
    EXPECT_TRUE(result->closeViewOnContinue);
    // A second with the fanfare open brings no thanks. They wait for it to be closed, not for a
    // time after the dialog.
    RunFor(1s);
    EXPECT_FALSE(view->thanksPanel->object().isActive());
    fanfare->Close();
    ASSERT_TRUE(Closes(fanfare));
    Step(2);
    EXPECT_TRUE(view->thanksPanel->object().isActive());

    // The two runs straddle the three seconds of the thanks: at 2.8 the splash is still off, at
    // 3.2 it has taken over. By 3.6 it must be fully opaque, so the fade takes well under a
    // second.
    RunFor(2.8s);
    EXPECT_FALSE(view->splashImagePanel->object().isActive());
    RunFor(0.4s);
    EXPECT_FALSE(view->thanksPanel->object().isActive());
    EXPECT_TRUE(view->splashImagePanel->object().isActive());
    EXPECT_LT(view->splashImagePanel->alpha(), 1) << "it fades in";
    RunFor(0.4s);
    EXPECT_EQ(view->splashImagePanel->alpha(), 1);
    EXPECT_NE(view->viewState(), ViewState::Closed);
}

// A hero 12 units in front of Vulk, with four zones switched off. The encounter is the one to
// switch them on, so the set of active zones tells which round it has reached.
class FirstEncounterTest : public StoryEndingTest {
public:
    FirstEncounterTest() {
        SpawnHero();
        // The rounds are real fights lasting many seconds, and the hero has to outlive them. A
        // test that measures damage takes this off for a while.
        hero->infiniteHp = true;
        vulk = Place("Bosses/Vulk", {0, 1.6f, 12}, Euler(0, 180, 0))->Get<EnemyBoss_Vulk>();
        // The order matters to ZonesOn: the first two become enemyDropZone and enemyDropZone2, the
        // last two enemyDropZoneGood and enemyDropZoneGood2.
        for (int i = 0; i < 4; ++i) zones.push_back(Zone());
        encounter = Place<EndGame_FirstEncounter>({}, [&](EndGame_FirstEncounter& event) {
            event.vulk = vulk;
            event.enemyDropZone = zones[0];
            event.enemyDropZone2 = zones[1];
            event.enemyDropZoneGood = zones[2];
            event.enemyDropZoneGood2 = zones[3];
        });
    }

    Ref<EnemyDropZone> Zone() {
        const auto zone = Place("Kit/DropZone")->Get<EnemyDropZone>();
        zone->object().SetActive(false);
        return zone;
    }

    /// Which of the four zones are on: bad, bad, good, good.
    std::vector<bool> ZonesOn() const {
        std::vector<bool> on;
        for (const Ref<EnemyDropZone>& zone : zones) on.push_back(zone->object().isActive());
        return on;
    }

    Ref<EnemyBoss_Vulk> vulk;
    std::vector<Ref<EnemyDropZone>> zones;
    Ref<EndGame_FirstEncounter> encounter;
};

TEST_F(FirstEncounterTest, VulkStandsStillForEachDialogAndTheZonesComeInTurn) {
    using ::testing::ElementsAre;
    encounter->PlayEvent();
    ASSERT_TRUE(Opens(dialog));
    // The expectation is that neither holds: Vulk is switched off and the hero has no control.
    EXPECT_FALSE(vulk->isEnabled() || movement().canControl);
    EXPECT_EQ(camera().target, vulk->object());
    ASSERT_TRUE(ReadThrough());
    RunFor(0.6s);
    EXPECT_TRUE(vulk->isEnabled() && movement().canControl);
    EXPECT_EQ(camera().target, hero->object());

    // The zones on after each pause. After the first, the first bad zone is on alone. After the
    // second it is off again and the first good zone has taken its place.
    const struct {
        std::vector<bool> zones;
    } rounds[] = {{{true, false, false, false}}, {{false, false, true, false}}};
    for (const auto& round : rounds) {
        // Vulk being switched off marks the end of a round, and 16 seconds is the longest a round
        // may take to get there.
        ASSERT_TRUE(RunUntil([&] { return !vulk->isEnabled(); }, 16s));
        EXPECT_FALSE(movement().canControl);
        EXPECT_EQ(camera().target, vulk->object()) << "the pause between rounds looks away from Vulk";
        ASSERT_TRUE(ReadThrough());
        Step(2);
        EXPECT_TRUE(vulk->isEnabled() && movement().canControl);
        EXPECT_EQ(camera().target, hero->object());
        EXPECT_EQ(ZonesOn(), round.zones);
    }
    // No dialog parts the last zones. 4.2 seconds after the third talk the second bad zone has
    // replaced the first good one, and by the time the queue is empty the second good zone has
    // joined it.
    RunFor(4.2s);
    EXPECT_THAT(ZonesOn(), ElementsAre(false, true, false, false));
    ASSERT_TRUE(QueueRunsDry());
    EXPECT_THAT(ZonesOn(), ElementsAre(false, true, false, true));
    EXPECT_TRUE(vulk->isEnabled()) << "the fight goes on";
}

// Between rounds the hero stands held in front of Vulk, before and under his words, and nothing may hurt them then.
// A round lost before its pause keeps the next round's words back until the squad is revived.
TEST_F(FirstEncounterTest, TheHeroHeldBetweenRoundsIsUnhurtAndALostRoundsWordsWaitForTheRevival) {
    encounter->PlayEvent();
    ASSERT_TRUE(ReadThrough());
    ASSERT_TRUE(RunUntil([&] { return vulk->isEnabled(); }));
    ASSERT_TRUE(RunUntil([&] { return !vulk->isEnabled(); }, 16s));
    // Damage can only be measured on a hero who can lose health. The same two points are tried
    // before the words, under them and after them, and only the last try may cost anything.
    hero->infiniteHp = false;
    EXPECT_EQ(dialog->viewState(), ViewState::Closed) << "the words come a second after the hold";
    EXPECT_EQ(HealthLostTo(2), 0) << "held before the words";
    ASSERT_TRUE(Opens(dialog));
    EXPECT_EQ(HealthLostTo(2), 0) << "held under the words";
    ASSERT_TRUE(ReadThrough());
    EXPECT_EQ(HealthLostTo(2), 2) << "the round is fought";
    hero->infiniteHp = true;

    game().GameOver();
    // As long as a round was given to end above, so the next words would have come by now if
    // nothing held them back.
    RunFor(16s);
    EXPECT_EQ(dialog->viewState(), ViewState::Closed) << "the next words came over the lose view";
    const Ref<RevivalViewController> offer = Scenes::Find<RevivalViewController>();
    ASSERT_TRUE(offer && Opens(offer));
    offer->MakeDecision(true, false);
    // The words may open only once the run is under way again, so the dialog is looked for after
    // this.
    ASSERT_TRUE(RunUntil([] { return game().gameState() == GameState::Started; }));
    EXPECT_TRUE(Opens(dialog));
}

TEST_F(FirstEncounterTest, VulkBeatenInARoundCallsNoMoreAndTheClosingWordsWin) {
    // A bare view in place of the real win view, since the test asks only whether it opens.
    hud().gameWinView = Place<UIViewController>();
    const auto closing = Place<EndGame_ThanosDeath>();
    // The closing event is tied to Vulk's death before the fight begins, so the kill below sets it
    // off.
    vulk->OnEntityDeath.Subscribe([&] { closing->PlayEvent(); });
    encounter->PlayEvent();
    ASSERT_TRUE(ReadThrough());
    RunFor(2s);
    // Two seconds into the first round no zone has been called yet. All four must still be off at
    // the end, which shows that the encounter stopped with his death.
    vulk->Kill(hero, false);

    ASSERT_TRUE(ReadThrough());
    EXPECT_FALSE(movement().canControl);
    ASSERT_TRUE(Opens(hud().gameWinView));
    EXPECT_EQ(game().gameState(), GameState::Completed);
    EXPECT_EQ(ZonesOn(), std::vector<bool>(4, false));
}

}  // namespace
}  // namespace kova
