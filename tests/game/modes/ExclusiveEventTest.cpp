/*
 * Follows an exclusive event from its text records through the level list and the played level to
 * the result panel. ExclusiveEventInfoManager ties the steps together with static state: the event
 * last initialized, the selected level and the debug flag. The menu writes that state, and the
 * level manager and the result panel go by it, so it must be set before a level is entered. A win
 * is reported to the run first and to the level manager second, which then writes the record and
 * moves on. Most tests end by waiting for the name of the scene they should reach.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/data/RunFixture.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/framework/navigation/SceneTransitionController.h"
#include "game/modes/events/ExclusiveEventResultPanelController.h"
#include "game/modes/events/ExclusiveEvents.h"
#include "game/ui/events/ExclusiveEventMenus.h"

namespace kova {
namespace {

/// The five movie missions and the one Marisel mission, whose level ids carry no number, in a language of their own.
class ExclusiveEventTest : public RunFixture {
public:
    ExclusiveEventTest() {
        // The language is part of the path of the texts added below, so the records are found only
        // while this one is current.
        LocalizationManager::SetCurrentLanguage("Testish");
        for (int level = 1; level <= 5; ++level) {
            AddText(fmt::format("ExclusiveEvents/MissionMovie/Data/Testish/Level{}", level),
                    fmt::format("<ExclusiveEventInfo><id>MissionMovie_{0}</id><missionTitle>Take {0}</missionTitle>"
                                "<level>{0}</level></ExclusiveEventInfo>",
                                level));
        }
        AddText("ExclusiveEvents/MissionMarisel/Data/Testish/Level",
                "<ExclusiveEventInfo><id>MissionMarisel</id><level>1</level></ExclusiveEventInfo>");
        // Empty scenes are enough, since the tests only check which one becomes current.
        for (const char* scene : {"LevelSelection", "MissionMovie", "MissionMovie_3", "MissionMovie_5"})
            Scenes::Define(scene, [] {});
    }

    Ref<ExclusiveEventListItem> MakeRow(const std::string& event, int level) {
        // Lookups search the event initialized last, so each row selects its own event first and
        // leaves it selected.
        ExclusiveEventInfoManager::Initialize(event);
        const auto row = Place<ExclusiveEventListItem>({}, [this](ExclusiveEventListItem& it) {
            for (auto* piece : {&it.contentReady, &it.contentNotAvailable, &it.completedIndicator, &it.progressPanel})
                *piece = SceneObject::Create("Piece");
            it.missionTitleText = Place<Label>();
            it.missionDetailsText = Place<Label>();
            it.background = Place<Image>();
        });
        // The flag says whether the level number belongs to the id. Movie level 2 is looked up as
        // "MissionMovie_2", while the other event is found under its bare name.
        row->Initialize({ExclusiveEventInfoManager::GetEventInfo(level, event == "MissionMovie"), level});
        return row;
    }

    /// Plays movie mission `level` as chosen in the menu, up to its start.
    void PlayLevel(int level) {
        ExclusiveEventInfoManager::Initialize("MissionMovie");
        *ExclusiveEventInfoManager::selectedLevel = level;
        *ExclusiveEventInfoManager::useDebugMode = false;
        EnterLevel(fmt::format("MissionMovie_{}", level));
        // Comes last because the manager takes its level from the static selection; with 3 chosen
        // above, levelSelected() gives 3.
        manager = Place<ExclusiveEventLevelManager>();
        WaitForStart();
    }

    Ref<ExclusiveEventLevelManager> manager;
};

TEST_F(ExclusiveEventTest, LevelsAreFoundByTheirIdsAndNothingBelowTheFirst) {
    // A text that is no record lies in the same folder. It is reported as malformed and left out,
    // so the count stays at 5.
    AddText("ExclusiveEvents/MissionMovie/Data/Testish/Notes", "not a record");
    ExclusiveEventInfoManager::Initialize("MissionMovie");
    ExpectError("Malformed XML");
    EXPECT_EQ(ExclusiveEventInfoManager::GetEventCount(), 5);
    // Levels below 1 are raised to the first, so both 0 and -3 give level 1. There is no such
    // limit at the top: 6 finds nothing.
    EXPECT_EQ(ExclusiveEventInfoManager::GetEventInfo(0, true)->id, "MissionMovie_1");
    EXPECT_EQ(ExclusiveEventInfoManager::GetEventInfo(-3, true)->id, "MissionMovie_1");
    EXPECT_EQ(ExclusiveEventInfoManager::GetEventInfo(4, true)->missionTitle, "Take 4");
    EXPECT_EQ(ExclusiveEventInfoManager::GetEventInfo(6, true), nullptr);
    // Without the number the id sought is plain "MissionMovie", which no record carries.
    EXPECT_EQ(ExclusiveEventInfoManager::GetEventInfo(1, false), nullptr);
    // Ids are compared with regard to case.
    EXPECT_EQ(ExclusiveEventInfoManager::GetEventInfo("missionmovie_1"), nullptr);

    ExclusiveEventInfoManager::Initialize("MissionMarisel");
    EXPECT_EQ(ExclusiveEventInfoManager::GetEventCount(), 1);
    // The level plays no part when the id has no number, so asking for 2 still finds the only
    // record.
    EXPECT_EQ(ExclusiveEventInfoManager::GetEventInfo(2, false)->id, "MissionMarisel");
    ExclusiveEventInfoManager::Initialize("NoSuchEvent");
    EXPECT_EQ(ExclusiveEventInfoManager::GetEventCount(), 0);
    EXPECT_EQ(ExclusiveEventInfoManager::GetEventInfo(1, true), nullptr);

    // A capital after the first character gets a space before it unless one is there already:
    // "ABc" becomes "A Bc", while "A B" stays as it is. Blank text comes out empty.
    const std::pair<std::string_view, std::string_view> spaced[] = {
        {"MissionMarisel", "Mission Marisel"}, {"A B", "A B"}, {"  ", ""}, {"", ""}, {"ABc", "A Bc"}};
    for (const auto& [text, shown] : spaced)
        EXPECT_EQ(ExclusiveEventResultPanelController::AddSpacesToSentence(text), shown) << text;
}

TEST_F(ExclusiveEventTest, EachLevelOpensOnceTheOneBeforeIsWon) {
    using enum ExclusiveEventListItem::State;
    EXPECT_EQ(MakeRow("MissionMovie", 1)->currentState(), Ready);
    EXPECT_EQ(MakeRow("MissionMovie", 2)->currentState(), NotAvailable);
    EXPECT_TRUE(MakeRow("MissionMovie", 2)->isLocked());

    save().SetExclusiveEventRecord("MissionMovie_1", 1, true);
    // Level 2 has been played but not won. Its record neither marks it completed nor opens level
    // 3, yet level 1's win keeps it ready.
    save().SetExclusiveEventRecord("MissionMovie_2", 2, false);
    const auto first = MakeRow("MissionMovie", 1);
    EXPECT_EQ(first->currentState(), Completed);
    EXPECT_TRUE(first->completedIndicator->isActive());
    const auto second = MakeRow("MissionMovie", 2);
    EXPECT_EQ(second->currentState(), Ready);
    EXPECT_EQ(second->missionTitleText->text(), "Take 2");
    EXPECT_EQ(MakeRow("MissionMovie", 3)->currentState(), NotAvailable);

    // An event whose only level has no number in its id.
    EXPECT_EQ(MakeRow("MissionMarisel", 1)->currentState(), Ready);
    save().SetExclusiveEventRecord("MissionMarisel", 1, true);
    EXPECT_EQ(MakeRow("MissionMarisel", 1)->currentState(), Completed);
}

TEST_F(ExclusiveEventTest, OnlyAWonRunIsRecordedAndLeadsOn) {
    PlayLevel(3);
    EXPECT_EQ(ExclusiveEventLevelManager::levelSelected(), 3);
    EXPECT_FALSE(manager->debugMode);

    // The run is lost before the manager hears of a win, so that win must leave no record.
    run->GameOver();
    manager->WinGame(true);
    // A scene change would not show at once; a second of play gives a wrongly started one time to
    // appear.
    RunFor(1s);
    EXPECT_EQ(save().GetExclusiveEventRecord("MissionMovie_3"), nullptr);
    EXPECT_EQ(Scenes::current(), "MissionMovie_3");

    run->RevivePlayersAndContinueGame();
    WaitForStart();
    // Listening begins only now, so the single event counted at the end belongs to the real win.
    ListenFor({"NewExclusiveEventRecordAdded"});
    // The run has to be won before the manager is told. The same manager call was ignored above,
    // when the run was over.
    run->WinGame(true);
    manager->WinGame(true);
    ASSERT_TRUE(RunUntil([] { return Scenes::current() == "LevelSelection"; }));
    ASSERT_NE(save().GetExclusiveEventRecord("MissionMovie_3"), nullptr);
    EXPECT_TRUE(save().GetExclusiveEventRecord("MissionMovie_3")->isCompleted);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ExclusiveEventTest, ATappedLevelStartsItsSceneUnlessAChangeIsUnderWay) {
    EnterScene("LevelSelection");
    Place<GameSceneManager>()->sceneTransitionController =
        SceneObject::Create("Cover")->Add<SceneTransitionController>();
    // A list with a row of its own to copy, in the scene of the moment.
    const auto makeList = [this] {
        const Ref<SceneObject> rowTemplate = SceneObject::Create("Row");
        const auto row = rowTemplate->Add<ExclusiveEventListItem>();
        // The pieces are children of the template, so a copied row brings its own set and does not
        // share them with its siblings.
        for (auto* piece :
             {&row->contentReady, &row->contentNotAvailable, &row->completedIndicator, &row->progressPanel})
            *piece = SceneObject::Create("Piece", rowTemplate);
        row->missionTitleText = SceneObject::Create("Title", rowTemplate)->Add<Label>();
        row->missionDetailsText = SceneObject::Create("Details", rowTemplate)->Add<Label>();
        row->background = rowTemplate->Add<Image>();
        return Place<ExclusiveEventListController>({}, [&](ExclusiveEventListController& it) {
            it.listItemTemplate = rowTemplate;
            it.scroller = Place<ScrollView>();
            // Taken from the scroller, which therefore has to be assigned first.
            it.itemContainer = &it.scroller->object();
        });
    };
    const auto list = makeList();

    const auto movie = MakeAsset<GameModeData_ExclusiveEventMode>();
    movie->eventName = ExclusiveEventNames::MissionMovie;
    // With the level added, choosing 3 leads to the scene "MissionMovie_3"; without it, the event
    // name alone is the scene.
    movie->shouldAddLevelToName = true;
    const auto panel = Place<ExclusiveEventPanelController>({}, [&](ExclusiveEventPanelController& it) {
        it.exclusiveEventListController = list;
        it.gameModeData = movie;
    });
    panel->ShowImmediately();
    ASSERT_EQ(list->listItems().size(), 5u);

    list->LevelSelectedEvent(3);
    // This tap falls within the change begun by the first. It must alter neither the target scene
    // nor the selected level, which both stay at 3.
    list->LevelSelectedEvent(5);
    ASSERT_TRUE(RunUntil([] { return Scenes::current() == "MissionMovie_3"; }));
    EXPECT_EQ(*ExclusiveEventInfoManager::selectedLevel, 3);
    EXPECT_FALSE(*ExclusiveEventInfoManager::useDebugMode);

    // The same event without level numbers in its scene names.
    EnterScene("LevelSelection");
    movie->shouldAddLevelToName = false;
    const auto again = Place<ExclusiveEventPanelController>({}, [&](ExclusiveEventPanelController& it) {
        it.exclusiveEventListController = makeList();
        it.gameModeData = movie;
    });
    again->ShowImmediately();
    again->exclusiveEventListController->LevelSelectedEvent(2);
    ASSERT_TRUE(RunUntil([] { return Scenes::current() == "MissionMovie"; }));
}

class ExclusiveEventResultTest : public ExclusiveEventTest {
public:
    /// Wins movie mission `level` with `crons` picked up, and waits for its result panel to settle.
    void Win(int level, int crons) {
        Finish(level, crons);
        // Ready alone is not enough: the panel reaches that state while its details and crons are
        // still animating, and the count is final only when the tweens are done.
        ASSERT_TRUE(RunUntil([&] { return result->viewState() == ViewState::Ready && !result->IsTweeningResult(); }));
    }

    /// Wins movie mission `level` with `crons` picked up; its result panel is on its way in.
    void Finish(int level, int crons, std::function<void(ExclusiveEventResultPanelController&)> tune = {}) {
        PlayLevel(level);
        // With a scene manager a change takes its time, and a second press can come while it runs.
        Place<GameSceneManager>()->sceneTransitionController =
            SceneObject::Create("Cover")->Add<SceneTransitionController>();
        // The switch and the panel must both be in place before the manager hears of the win,
        // because that call decides between showing the panel and leaving the level.
        manager->showResultPanelAfterWin = true;
        manager->eventResultPanelController = result =
            Place<ExclusiveEventResultPanelController>({}, [this, &tune](ExclusiveEventResultPanelController& it) {
                for (auto* label : {&it.textEventTitle, &it.textEventLevelName, &it.textCollectedCronCount})
                    *label = Place<Label>();
                it.eventDetailsPanel = SceneObject::Create("Details");
                it.cronPanel = SceneObject::Create("Crons");
                // Runs after the default pieces are set, so a test can override any of them.
                if (tune) tune(it);
            });
        // Set before the win, since this is the amount the win pays into the save and the panel
        // counts up to.
        run->SetCollectedCronCount(crons);
        run->WinGame(true);
        manager->WinGame(false);
    }

    Ref<ExclusiveEventResultPanelController> result;
};

TEST_F(ExclusiveEventResultTest, TheCronsAreCountedInAndContinueGoesToTheNextLevelOnce) {
    Win(2, 40);
    // The title is the event name with spaces put in, and the level name is the record's "Take 2"
    // in capitals.
    EXPECT_EQ(result->textEventTitle->text(), "Mission Movie");
    EXPECT_EQ(result->textEventLevelName->text(), "TAKE 2");
    EXPECT_EQ(result->collectedCronCount(), 40);
    EXPECT_EQ(save().currency(), 40);

    Scenes::Define("MissionMovie_3", [] {});
    result->Continue();
    // The second press comes during the scene change. If it counted, the selection would move on
    // from 3 to 4.
    result->Continue();
    ASSERT_TRUE(RunUntil([] { return Scenes::current() == "MissionMovie_3"; }));
    EXPECT_EQ(*ExclusiveEventInfoManager::selectedLevel, 3);
}

// The count begins 0.3 s into the crons' pop-in, not after it, and the wallet counts along.
TEST_F(ExclusiveEventResultTest, TheCountStartsAFixedMomentIntoASlowPopIn) {
    // Three seconds make the pop-in far longer than the count, so a count that waited for its end
    // would be caught.
    Finish(2, 40, [](ExclusiveEventResultPanelController& it) { it.cronPanelTweenDuration = 3; });
    ASSERT_TRUE(RunUntil([&] { return result->viewState() == ViewState::Ready; }));
    // The count is due to end at 0.3 + 1.3 = 1.6 s, which leaves 0.2 s to spare. The pop-in lasts
    // until about 3.3 s and is still running.
    RunFor(1800ms);  // the details for 0.3 s, then the count from 0.3 s to 1.3 s into the pop-in
    EXPECT_EQ(result->collectedCronCount(), 40);
    EXPECT_EQ(hud->playerCronPanel->cronCount(), 40);
    EXPECT_TRUE(result->IsTweeningResult()) << "the pop-in itself runs on";
}

TEST_F(ExclusiveEventResultTest, TheLastLevelLeadsBackToTheHubAndAnEmptyPurseToNoOffer) {
    // Level 5 is the last record, so there is no sixth to continue to. With no crons collected,
    // the panel still appears and reads "0".
    Win(5, 0);
    EXPECT_TRUE(result->cronPanel->isActive());
    EXPECT_EQ(result->textCollectedCronCount->text(), "0");
    result->Continue();
    ASSERT_TRUE(RunUntil([] { return Scenes::current() == "LevelSelection"; }));
    // Going back to the level list leaves the selection where it was and does not step it past the
    // end.
    EXPECT_EQ(*ExclusiveEventInfoManager::selectedLevel, 5);
    EXPECT_TRUE(save().GetExclusiveEventRecord("MissionMovie_5")->isCompleted);
}

}  // namespace
}  // namespace kova
