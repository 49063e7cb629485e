/*
 * Takes a run through start, loss, revival and win, and checks what follows from each: events,
 * reports, the time scale, prices, stars, rewards, countdowns and loot. `EnterLevel` leaves the
 * run waiting to start, which suits tests that must hear the start or that just calculate;
 * `StartLevel` also waits until play has begun. Several calls are made in a state that does not
 * allow them, to show that they change nothing.
 */
#include "engine/io/Files.h"
#include "game/data/RunFixture.h"
#include "game/data/run/GameStateEventListener.h"
#include "game/data/run/LevelCountdownTimerController.h"
#include "game/data/run/LootManager.h"
#include "game/framework/views/MessageBox.h"
#include "game/level/pickups/Cron.h"
#include "providers/analytics/LocalAnalytics.h"

namespace kova {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using LevelRunTest = RunFixture;

TEST_F(LevelRunTest, ARunIsLostRevivedAndWonWithItsEventsInOrder) {
    EnterLevel();
    // State changes, listener events and broadcasts all go into the one list, so their order
    // against each other can be compared.
    const auto note = [&](const char* what) { return [this, what] { heard.push_back(what); }; };
    // Subscribed while the run is still `Ready`; after `StartLevel` the first start would already
    // have been missed.
    run->GameStateChangedEvent.Subscribe([&](GameState state) { heard.push_back(EnumName(state)); });
    const auto listener = Place<GameStateEventListener>();
    listener->onGameStarted.Subscribe(note("started"));
    listener->onGameLose.Subscribe(note("lost"));
    listener->onGameRecontinued.Subscribe(note("revived"));
    listener->onGameRecontinuedAndStarted.Subscribe(note("going again"));
    listener->onGameWin.Subscribe(note("won"));
    ListenFor({"PlayerRevived"});

    // The run has not started, so this loss is ignored and the list below begins with `Started`.
    run->GameOver();
    WaitForStart();
    run->GameOver();
    // A lost run can be neither lost again nor won, so these two calls leave no entry in the list.
    run->GameOver();
    run->WinGame(true);
    EXPECT_NE(hud->gameLoseView->viewState(), ViewState::Closed);
    EXPECT_EQ(hud->gameWinView->viewState(), ViewState::Closed);

    // Revival goes back to `Ready` and through the ready view again, so the ordinary start events
    // repeat before "going again" is heard.
    run->RevivePlayersAndContinueGame();
    WaitForStart();
    run->WinGame(true);
    EXPECT_THAT(heard, ElementsAre("Started", "started", "GameOver", "lost", "Ready", "revived", "PlayerRevived",
                                   "Started", "started", "going again", "Completed", "won"));
    EXPECT_EQ(save().gameStatistics().playerRevivalCount, 1);
    EXPECT_GT(run->levelClearTime(), 1) << "from the first start, both ready views included";
}

TEST_F(LevelRunTest, OnlyALossOrAWinThatCountsIsReported) {
    struct Listener : LocalAnalytics {
        void SendEvent(std::string_view name, const Value&) override { names.emplace_back(name); }
        std::vector<std::string> names;
    };
    // Installed before the level starts, or its first report would be missed.
    const auto& reported = AnalyticsService::Install<Listener>().names;
    StartLevel();
    run->GameOver();
    // The repeated loss and the win after it are not reported, and neither are the second win and
    // the loss after the win further down.
    run->GameOver();
    run->WinGame(true);
    run->RevivePlayersAndContinueGame();
    WaitForStart();
    run->WinGame(true);
    run->WinGame(true);
    run->GameOver();
    // The revived run reports its start again, and a win is reported under two names, with and
    // without the level number.
    EXPECT_THAT(reported, ElementsAre("Level Started 2", "Level Failed", "Level Revive", "Level Started 2",
                                      "Level Completed", "Level Completed 2"));
}

TEST_F(LevelRunTest, APauseOutranksSlowMotionAndEndsWithTheLevel) {
    StartLevel();
    Time::SetScale(0.2f);
    run->PauseGame();
    // Slow motion may end while the game is paused. The scale has to stay 0 until the pause is
    // over, and then return to 1 and not to 0.2.
    run->ResetTimeScale();
    EXPECT_EQ(Time::scale(), 0);
    run->ResumeGame();
    EXPECT_EQ(Time::scale(), 1);

    run->PauseGame();
    // `run` is set anew when the scene is built again, so the first run is kept apart here. The
    // reference turns false once its object is gone.
    const Ref<GameManager> firstRun = run;
    run->Replay(false);
    Step(2);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(firstRun);
    EXPECT_EQ(Scenes::current(), "World_1_Level_2");
}

TEST_F(LevelRunTest, AFailedSaveIsToldOnlyOnceThePlayerStopsPlaying) {
    StartLevel();
    Files::SimulateWriteFailure(ENOSPC);
    GameDataManager::Save();
    // The disk takes writes again at once, so the notice can come from nothing but the one failed
    // save.
    Files::SimulateWriteFailure(0);
    RunFor(2s);
    EXPECT_EQ(MessageBox::instance()->viewState(), ViewState::Closed) << "The notice came over play.";

    // The notice has waited through play, and the pause lets it appear.
    run->PauseGame();
    RunFor(1s);
    EXPECT_NE(MessageBox::instance()->viewState(), ViewState::Closed);
    ExpectError("Cannot write");
}

TEST_F(LevelRunTest, RevivalsArePricedByThePlaceInTheWorldAndMayRunOut) {
    EnterLevel("World_2_Level_3");
    run->revivalCostUpgradeInfo = {.baseCost = 100, .levelCoefficient = 50, .levelExponent = 1};
    save().SetCurrency(1000);
    run->SubstractRevivalCost();
    // The price is 100 + 50 * 3 = 250 for the third level of its world. Counted as level 53 it
    // would be 2750, more than the player has.
    EXPECT_EQ(save().currency(), 750);

    run->revivalCount = 2;
    EXPECT_TRUE(run->CanRevive());
    // The limit itself is already too many: two revivals used of two allowed leave none.
    run->maxRevivalCount = 2;
    EXPECT_FALSE(run->CanRevive());
}

TEST_F(LevelRunTest, StarsAndScore) {
    struct Case {
        int blocks, ofBlocks, revivals, crons, damage;
        double seconds;
        int stars, score;
    };
    EnterLevel();
    // The clear time to beat on this level is 60 seconds. Exactly half of the blocks still gives
    // two stars, and 49 of 100 gives one. The last case has no blocks at all, so there is no share
    // to work out, and its score has to stop at `INT_MAX`.
    for (const Case c : {Case{9, 10, 0, 100, 0, 50, 3, 7000},
                         {9, 10, 1, 600, 0, 80, 2, 3000},
                         {50, 100, 0, 300, 1, 90, 2, 2000},
                         {49, 100, 0, 0, 9, 200, 1, 0},
                         {0, 0, 0, INT_MAX, 0, 60, 1, INT_MAX}}) {
        run->collectedCronBlockValue = c.blocks;
        run->totalCronBlockValue = c.ofBlocks;
        run->revivalCount = c.revivals;
        run->SetCollectedCronCount(c.crons);
        run->playerDamageTotal = c.damage;
        // The end is set relative to the start, so no time needs to pass.
        run->levelCompletedTime = run->levelStartTime + c.seconds;
        const auto [stars, score] = run->CalculateLevelResult();
        EXPECT_EQ(std::pair(stars, score), std::pair(c.stars, c.score)) << c.seconds;
    }

    run->customLevelStarsCalculator = Place<CustomLevelStarsCalculator_TimeBased>({}, [](auto& rule) {
        rule.timeForStars3 = 45;
        rule.timeForStars2 = 60;
    });
    // The last case left a clear time of 60 seconds: too slow for three stars, and just within the
    // limit for two.
    EXPECT_EQ(run->CalculateStars(), 2);

    EXPECT_EQ(run->CalculateReward({3}), 600);
    save().SetLevelRecord(2, 1, 0);
    // With one star already on record, the same three-star result pays 100 less.
    EXPECT_EQ(run->CalculateReward({3}), 500);
}

TEST_F(LevelRunTest, ACountdownFinishesOnceEachTimeItRunsOut) {
    StartLevel();
    const auto countdown = Place<LevelCountdownTimerController>({}, [](auto& it) {
        // `autoDestroy` is off so that the same countdown can be started a second time below.
        it.duration = 1;
        it.autoDestroy = it.canReviveWhenCountdownFinished = false;
    });
    int finishes = 0;
    countdown->CountdownFinishedEvent.Subscribe([&] { ++finishes; });

    RunFor(0.9s);
    EXPECT_TRUE(run->CanRevive());
    // Runs well past the end, where a countdown that fired on each frame after zero would be
    // counted many times.
    RunFor(2s);
    EXPECT_EQ(finishes, 1);
    // The expired countdown forbids revival, which was still allowed at 0.9 seconds.
    EXPECT_FALSE(run->CanRevive());

    countdown->StartCountdown();
    RunFor(3s);
    EXPECT_EQ(finishes, 2);
}

TEST_F(LevelRunTest, ALossEndsACountdownUnlessItWaitsForARevival) {
    StartLevel();
    const auto countdown = Place<LevelCountdownTimerController>({}, [](auto& it) {
        it.duration = 10;
        it.pauseWhenGameOver = true;
    });
    RunFor(2s);
    run->GameOver();
    // Two of the ten seconds are used up. The 20 seconds spent lost must not count, so one more
    // second after the revival leaves 7.
    RunFor(20s);
    run->RevivePlayersAndContinueGame();
    WaitForStart();
    countdown->ResumeCountdown();
    RunFor(1s);
    EXPECT_NEAR(hud->countdownTimer->countdown(), 7, 0.15);

    countdown->pauseWhenGameOver = false;
    run->GameOver();
    Step(5);
    // Without the pause, the loss destroys the countdown and closes its timer on the HUD.
    EXPECT_FALSE(countdown);
    EXPECT_EQ(hud->countdownTimer->viewState(), ViewState::Closed);
}

TEST_F(LevelRunTest, LootIsPaidInTheLargestPiecesThatFit) {
    EnterLevel();
    const auto loot = Place<LootManager>();
    // The values are out of order on purpose, and 0 and -3 must be passed over, since neither
    // brings the sum nearer to its goal.
    for (const int value : {5, 0, 10, -3, 2}) {
        const auto piece = SceneObject::Create("Piece");
        piece->SetActive(false);
        loot->cronTemplates.push_back(piece->Add<Cron>([&](Cron& it) { it.value = value; }));
        MakeTemplate(piece);
        piece->SetActive(true);
    }
    Step();

    // The pieces are 10, 10, 5 and 2, which makes 27. No template fits the last 1, so it is not
    // paid.
    loot->SpawnCron({4, 0, 0}, 28);
    std::vector<int> values;
    for (const Ref<Cron>& piece : Scenes::FindAll<Cron>()) {
        values.push_back(piece->value);
        EXPECT_NEAR(Distance(piece->position(), {4, 0, 0}), 0.5f, 0.001f);
        // Half a unit away and more than 0.37 up means that each piece lies more above the point
        // than beside it.
        EXPECT_GT(piece->position().y, 0.37f);
    }
    EXPECT_THAT(values, UnorderedElementsAre(10, 10, 5, 2));
}

}  // namespace
}  // namespace kova
