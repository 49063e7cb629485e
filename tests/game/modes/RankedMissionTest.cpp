/*
 * Follows ranked runs from start to payment: the goal and its card during play, the verdict at the
 * end, the result screen that stores the record and pays the rewards, and the menu's progress
 * texts and rank chooser. Start rewrites one mission's data and enters a small scene, the test
 * sets the run's counters, End fixes the play time, and only then is the result calculated or
 * shown. The result tests build on the same fixture and add the view; the menu tests need no run.
 */
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/RunFixture.h"
#include "game/data/run/LevelCountdownTimerController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/events/framework/GameEventManager.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/modes/RankedMissionMissionManager.h"
#include "game/modes/RankedMissionModeGameManager.h"
#include "game/modes/RankedMissionResultViewController.h"
#include "game/ui/hud/CountdownTimer.h"
#include "game/ui/hud/CronPanelController.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/GameWinViewController.h"
#include "game/ui/hud/ObjectivePanelController.h"
#include "game/ui/menus/RewardPanelController.h"
#include "game/ui/ranked/RankedMissionChoosers.h"
#include "game/ui/ranked/RankedMissionList.h"

namespace kova {
namespace {

/// A ranked scene with nothing in it but its referee, its goal, the objective card and a bare HUD.
class RankedMissionTest : public RunFixture {
public:
    RankedMissionTest() {
        // Empty templates hide the shipped intros, which would pause the run and need the real HUD.
        for (const std::string intro : {"LevelIntro_Rank_1_Mission_5", "GenericLevelIntroEvent"})
            MakeTemplate(SceneObject::Create(intro), "GameEvents/" + intro);
        // The language name is part of the data path, so the mission is found through the text
        // added here; its id matches the record that Start overwrites.
        LocalizationManager::SetCurrentLanguage("Testish");
        AddText("RankedMission/Data/Testish/Rank 1/Five",
                "<RankedMissionInfo><id>Rank_1_Mission_5</id></RankedMissionInfo>");
    }

    /// Gives rank 1 one mission of this goal, as the menu would have chosen it, and starts its scene.
    void Start(RankedMissionType type, int requirement, std::vector<Reward> rewards = {}) {
        // The ranks are read once; the mission read is changed in place.
        *RankedMissionInfoManager::GetMissionInfo(1, 5) = {.id = "Rank_1_Mission_5",
                                                           .missionType = type,
                                                           .clearRequirement = requirement,
                                                           .rewardsList = std::move(rewards)};
        // The record above is replaced whole, so the goal and rewards of an earlier Start in the
        // same test do not carry over. The mission has to be chosen before the scene is entered,
        // because the run takes its goal from that choice.
        RankedMissionInfoManager::SetLevelInfo(1, 5);
        EnterRun();
    }

    // Separate from Start so that a test can first choose a mission without data. Each call
    // reassigns `run`, `goal` and `panel`, so references and subscriptions taken earlier belong to
    // the previous scene. A failed ASSERT in here leaves only this method, not the calling test.
    void EnterRun() {
        EnterScene("Rank_1_Mission_5", [this] {
            Place<GameEventManager>();
            Place<PlayerCharactersManager>();
            run = Place<RankedMissionModeGameManager>();
            goal = Place<RankedMissionMissionManager>();
            hud = PlaceHud();
            hud->objectivePanel = panel = Place<ObjectivePanelController>({}, [this](ObjectivePanelController& it) {
                it.view = SceneObject::Create("View");
                it.textObjective = Place<Label>();
                it.textProgress = Place<Label>();
            });
        });
        ASSERT_TRUE(RunUntil([&] { return run->gameState() == GameState::Started; }));
    }

    /// Ends the run after `seconds` of play, at the exit or by a game over.
    void End(float seconds, bool atTheExit) {
        // The run is ended first and its completion time written afterwards, so whatever the
        // ending call stores cannot replace it. With `seconds` = 90.4 the run is judged as 90.4 s
        // long, however short the test really played.
        atTheExit ? run->WinGame(false) : run->GameOver();
        run->levelCompletedTime = run->levelStartTime + seconds;
    }

    Ref<RankedMissionModeGameManager> run;
    Ref<RankedMissionMissionManager> goal;
    Ref<ObjectivePanelController> panel;
};

// Time is rounded to whole seconds before it is compared: 90.4 s scores 90 and meets a limit of
// 90, while 90.6 s scores 91 and does not. Revivals must stay below their limit, so one revival
// fails a limit of 1 and passes a limit of 2. Kills and crons need only reach the goal and then
// count even after a game over, whereas a 40 s run or a run without revivals is not completed
// unless it ended at the exit.
TEST_F(RankedMissionTest, TheExitJudgesEachGoalAndAGameOverKeepsNoTimeOrLifeLimit) {
    struct Case {
        RankedMissionType type;
        int requirement;
        float seconds;
        int kills, revivals, crons;
        bool atTheExit;
        int score;
        bool isCompleted;
    };
    using enum RankedMissionType;
    // The last row gives an undefined goal plenty of kills and crons, and still expects a score of
    // 0 and no completion.
    const Case cases[] = {
        {TimeAttack, 90, 90.4f, 0, 0, 0, true, 90, true},  {TimeAttack, 90, 90.6f, 0, 0, 0, true, 91, false},
        {TimeAttack, 90, 40, 0, 0, 0, false, 40, false},   {EnemyCount, 10, 50, 10, 0, 0, false, 10, true},
        {EnemyCount, 10, 50, 9, 0, 0, true, 9, false},     {DeathCount, 1, 50, 0, 1, 0, true, 1, false},
        {DeathCount, 2, 50, 0, 1, 0, true, 1, true},       {DeathCount, 2, 50, 0, 0, 0, false, 0, false},
        {CronCount, 500, 50, 0, 0, 499, true, 499, false}, {CronCount, 500, 50, 0, 0, 500, false, 500, true},
        {Undefined, 10, 50, 20, 0, 20, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} after {} s", EnumName(c.type), c.requirement, c.seconds));
        Start(c.type, c.requirement);
        // The counters have to be set after Start, since each row gets a new run.
        run->enemyKillCount = c.kills;
        run->revivalCount = c.revivals;
        run->SetCollectedCronCount(c.crons);
        End(c.seconds, c.atTheExit);

        const RankedMissionResult result = run->CalculateLevelResult();
        EXPECT_EQ(result.score, c.score);
        EXPECT_EQ(result.isCompleted, c.isCompleted);
    }
}

TEST_F(RankedMissionTest, TheCardCountsToTheGoalOnceAndTurnsRedAtTheDeathLimit) {
    Start(RankedMissionType::EnemyCount, 3);
    int completions = 0;
    // Subscribing has to wait for Start, which creates `goal`. Calls are counted because the goal
    // is passed as well as reached: the third kill completes it and the fourth must not do so
    // again.
    goal->OnObjectiveComplete.Subscribe([&] { ++completions; });
    // The required number stands between the two localized words, and the manager must hold the
    // same text as the card.
    EXPECT_EQ(panel->textObjective->text(),
              LocalizationManager::Localize("DESTROY") + " 3 " + LocalizationManager::Localize("ENEMIES"));
    EXPECT_EQ(goal->objectiveText, panel->textObjective->text());

    for (int kill = 0; kill < 4; ++kill) {
        run->IncreaseEnemyKillCount();
        Step(2);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(panel->textProgress->text(), "4");
    EXPECT_EQ(panel->textObjective->text(), LocalizationManager::Localize("GO TO ENDPOINT"));
    EXPECT_EQ(panel->textProgress->color(), panel->objectiveClearColor);

    // A limit of 1 is broken by the first revival, the same strict rule that the verdict at the
    // exit applies.
    Start(RankedMissionType::DeathCount, 1);
    ++run->revivalCount;
    Step(2);
    EXPECT_TRUE(panel->hasFailed());
    EXPECT_EQ(panel->textProgress->text(), "1");
    EXPECT_EQ(panel->textProgress->color(), panel->objectiveFailColor);
}

TEST_F(RankedMissionTest, ARevivalInATimeAttackGetsOnlyWhatIsLeftOfTheLimit) {
    Start(RankedMissionType::TimeAttack, 90);
    // A time attack keeps the objective card closed; its limit runs on a countdown instead.
    EXPECT_TRUE(panel->viewState() == ViewState::Closed);
    RunFor(2s);
    run->GameOver();
    run->RevivePlayersAndContinueGame();
    ASSERT_TRUE(RunUntil([&] { return run->gameState() == GameState::Started; }));
    Step();

    const auto countdowns = Scenes::FindAll<LevelCountdownTimerController>();
    // Exactly one clock may exist after the revival; a second would let the old limit run on
    // beside the new one.
    ASSERT_EQ(countdowns.size(), 1u);
    // The new clock gets 90 s minus the play time so far, and the 0.1 allows for the little time
    // between its creation and this reading. The next bound is stricter than the 2 s of RunFor
    // alone, since 90 - 2 = 88 would fail it: more than those 2 s must have counted as play.
    EXPECT_NEAR(countdowns[0]->duration, 90 - run->levelPlayTime(), 0.1);
    EXPECT_LT(countdowns[0]->duration, 87.5f);
    EXPECT_FALSE(countdowns[0]->canReviveWhenCountdownFinished);
}

TEST_F(RankedMissionTest, AMissionWithoutDataIsPlayedForNothing) {
    // The fixture adds no mission text for rank 3, so the lookup finds nothing. Starting and
    // judging the run each report their own error without stopping it, and the 50 kills must not
    // turn into a completion.
    RankedMissionInfoManager::SetLevelInfo(3, 1);
    EnterRun();
    ExpectError("has no ranked mission to play");
    run->enemyKillCount = 50;
    End(20, true);
    EXPECT_FALSE(run->CalculateLevelResult().isCompleted);
    ExpectError("has no ranked mission to judge");
}

/// The result screen of a ranked run, with its parts as bare objects.
class RankedResultTest : public RankedMissionTest {
public:
    // None of the pieces is switched off here, so hiding them before the verdict is left to the
    // view.
    void PlaceResult() {
        result = Place<RankedMissionResultViewController>({}, [&](RankedMissionResultViewController& it) {
            // Looping over the addresses of the fields gives each one an object of its own.
            for (auto* label : {&it.textObjective, &it.textClearTime, &it.textScore, &it.textCollectedCronCount})
                *label = Place<Label>();
            it.missionStatusBackground = Place<Image>();
            for (auto* piece : {&it.missionStatusPanel, &it.objectivePanel, &it.timePanel, &it.cronPanel,
                                &it.labelNewHighscore, &it.labelComplete, &it.labelFail})
                *piece = SceneObject::Create("Piece");
        });
    }

    // Needs a run that has already ended, whose result it shows. Waiting for Ready alone is not
    // enough, as the result may still be tweening then.
    void ShowResult() {
        PlaceResult();
        result->Show();
        ASSERT_TRUE(RunUntil([&] { return result->viewState() == ViewState::Ready && !result->IsTweeningResult(); }));
    }

    Ref<RankedMissionResultViewController> result;
};

TEST_F(RankedResultTest, ACompletedRunIsStoredAndPaysEachRewardAfterThePreviousIsClosed) {
    Start(RankedMissionType::EnemyCount, 2, {{RewardType::Currency, "Cron", 100}, {RewardType::Currency, "Cron", 50}});
    run->enemyKillCount = 2;
    run->SetCollectedCronCount(30);
    End(20, true);
    ShowResult();

    const auto record = save().GetRankedMissionRecord("Rank_1_Mission_5");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isCompleted);
    EXPECT_EQ(record->score, 2);
    // The 30 collected crons and the first reward of 100 are already in, which makes 130, while
    // the second reward waits for the panel to close; then 130 + 50 = 180.
    EXPECT_EQ(save().currency(), 130);
    const Ref<RewardPanelController> rewards = RewardPanelController::instance();
    ASSERT_TRUE(RunUntil([&] { return rewards->viewState() == ViewState::Ready; }));
    rewards->Close();
    ASSERT_TRUE(RunUntil([&] { return save().currency() == 180; }));
    EXPECT_TRUE(result->labelComplete->isActive());
}

TEST_F(RankedResultTest, AFailedRunKeepsItsBestScoreButPaysOnlyItsCrons) {
    // An earlier attempt scored 1. The new one scores 3 of 5: better than the record, so the score
    // is replaced, but still short of the goal, so the reward of 100 is held back and only the 10
    // crons arrive.
    save().SetRankedMissionRecord("Rank_1_Mission_5", 1, 5, false, 1);
    Start(RankedMissionType::EnemyCount, 5, {{RewardType::Currency, "Cron", 100}});
    run->enemyKillCount = 3;
    run->SetCollectedCronCount(10);
    End(20, true);
    ShowResult();

    EXPECT_EQ(save().GetRankedMissionRecord("Rank_1_Mission_5")->score, 3);
    EXPECT_FALSE(save().GetRankedMissionRecord("Rank_1_Mission_5")->isCompleted);
    EXPECT_EQ(save().currency(), 10);
    EXPECT_TRUE(result->labelFail->isActive());
}

TEST_F(RankedResultTest, TheVerdictStaysHiddenUntilTheViewIsReady) {
    Start(RankedMissionType::EnemyCount, 1);
    End(20, true);
    // ShowResult would wait past the moment under test, so the view is placed and shown by hand
    // and looked at while still in transition.
    PlaceResult();
    result->Show();

    ASSERT_EQ(result->viewState(), ViewState::TransitioningReady);
    for (const Ref<SceneObject>& piece : {result->missionStatusPanel, result->labelComplete, result->labelFail})
        EXPECT_FALSE(piece->isActive());
}

// Uses the win view's own template with its nested ranked view, not bare pieces. With a goal of 2,
// two kills must show the ribbon under the complete jingle and one kill the ribbon under the fail
// jingle.
TEST_F(RankedResultTest, TheWinViewsHeadingIsTheVerdict) {
    struct Case {
        int kills;
        std::string shown, hidden;
    };
    for (const auto& [kills, shown, hidden] :
         {Case{2, "CompleteJingle", "FailJingle"}, {1, "FailJingle", "CompleteJingle"}}) {
        Start(RankedMissionType::EnemyCount, 2);
        run->enemyKillCount = kills;
        const auto view = Place("HUD/RankedWinView")->Get<GameWinViewController>();
        const auto ranked = view->rankedMissionResultViewController.As<RankedMissionResultViewController>();
        End(20, true);
        view->Show();
        ASSERT_TRUE(RunUntil([&] { return ranked->viewState() == ViewState::Ready && !ranked->IsTweeningResult(); }));

        // Before the verdict nothing names the outcome: the one heading is the one the verdict shows.
        const auto ribbon = [&](const std::string& jingle) {
            return ranked->object().FindChild(jingle + "/View/Ribbon");
        };
        // Ends the test if the path leads nowhere, before the next line uses the object it found.
        ASSERT_TRUE(ribbon(shown));
        EXPECT_TRUE(ribbon(shown)->isActiveInScene()) << kills;
        EXPECT_FALSE(ribbon(hidden)->isActiveInScene()) << kills;
        // The outer view must have no ribbon of its own, or a second heading could contradict the
        // verdict.
        EXPECT_FALSE(view->object().FindChild("View/Ribbon"));
    }
}

TEST_F(RankedResultTest, TheTenthRecordOfARankOpensTheNext) {
    // Levels 1 to 10 without 5, which the run itself then adds as the tenth. The nine are stored
    // as not completed, so what counts for the next rank is having a record, not having met the
    // goal.
    for (const int level : {1, 2, 3, 4, 6, 7, 8, 9, 10}) save().SetRankedMissionRecord("", 1, level, false, 0);
    Start(RankedMissionType::EnemyCount, 1);
    run->enemyKillCount = 1;
    End(20, true);
    ShowResult();
    EXPECT_EQ(save().GetHighestRankAchieved(), 2);
}

// A plain TEST is enough, as both texts come from static functions that are given all they need.
TEST(RankedMenuTest, TheRowsShowAShareOfTheGoalButNoneForATime) {
    using enum RankedMissionType;
    struct Case {
        RankedMissionType type;
        int requirement;
        // Empty stands for a mission without a record, which reaches ProgressText as a null
        // pointer and not as a record with a score of 0.
        std::optional<int> score;
        std::string shown;
    };
    // Shares are cut down, not rounded: 299 of 300 is 99.67 and shows 99 %, so 100 % appears only
    // when the goal is met. 900 of 300 is capped at 100 %, and a goal of 0 gives 0 % instead of a
    // division by zero. A death count shows the score against the limit, and a time attack shows
    // nothing.
    const Case cases[] = {
        {EnemyCount, 10, 7, "70 %"},
        {EnemyCount, 10, std::nullopt, "0 %"},
        {CronCount, 300, 299, "99 %"},
        {CronCount, 300, 900, "100 %"},
        {CronCount, 0, 5, "0 %"},
        {DeathCount, 3, 2, "2/3"},
        {DeathCount, 3, std::nullopt, "0/3"},
        {TimeAttack, 60, 45, ""},
    };
    for (const Case& c : cases) {
        const RankedMissionInfo info{.missionType = c.type, .clearRequirement = c.requirement};
        const RankedMissionRecord record{.score = c.score.value_or(0)};
        EXPECT_EQ(RankedMissionListItem::ProgressText(info, c.score ? &record : nullptr), c.shown);
    }
    EXPECT_EQ(RankedMissionRewardPanelController::ListText({RewardType::Currency, "Cron", 500}), "Cron x 500");
}

// Builds choosers with just their two buttons and their label; the save fixture is enough, as no
// run is entered.
class RankedChooserTest : public SaveFixture {
public:
    Ref<RankedMissionRankingController> MakeChooser() {
        return Place<RankedMissionRankingController>({}, [this](RankedMissionRankingController& it) {
            it.previousButton = SceneObject::Create("Previous");
            it.nextButton = SceneObject::Create("Next");
            it.rankLabelText = Place<Label>();
        });
    }
};

TEST_F(RankedChooserTest, TheRanksGoRoundAndNothingIsChosenWithoutThem) {
    RankedMissionLevelInfo ranks;
    for (int rank = 1; rank <= 5; ++rank)
        ranks.rankedMissionsByRanking.push_back(
            std::make_shared<RankedMissionsByRanking>(RankedMissionsByRanking{rank}));
    const auto chooser = MakeChooser();
    std::vector<int> chosen;
    // Subscribed before Initialize, because that call already announces the first rank. The
    // sequence is 1 from Initialize, back past the start to 5, forward past the end to 1, then 2.
    chooser->RankSelectedEvent.Subscribe([&](int rank) { chosen.push_back(rank); });
    chooser->Initialize(ranks);
    chooser->SelectPreviousRank();
    chooser->SelectNextRank();
    chooser->SelectNextRank();
    EXPECT_EQ(chosen, (std::vector{1, 5, 1, 2}));

    RankedMissionLevelInfo none;
    const auto empty = MakeChooser();
    // Both choosers feed the same vector, so a size still at 4 means that this one announced
    // nothing, neither on Initialize nor on a step in either direction.
    empty->RankSelectedEvent.Subscribe([&](int rank) { chosen.push_back(rank); });
    empty->Initialize(none);
    empty->SelectNextRank();
    empty->SelectPreviousRank();
    EXPECT_EQ(chosen.size(), 4u);
}

}  // namespace
}  // namespace kova
