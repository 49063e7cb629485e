#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/framework/views/MessageBox.h"
#include "game/menus/MenuTest.h"
#include "game/services/ads/MobileAdsManager.h"
#include "game/services/bundles/AssetBundleDownloadPanelController.h"
#include "game/ui/hub/GameModesPanelController.h"
#include "game/ui/hub/LevelInfoPanelController.h"
#include "game/ui/hub/LevelListController.h"
#include "game/ui/hud/Meters.h"
#include "game/ui/menus/DailyRewardPanelController.h"
#include "game/ui/menus/DebugPanelController.h"
#include "game/ui/menus/SceneLoadingViewController.h"
#include "game/ui/updates/GameUpdatePanelController.h"

namespace kova {
namespace {

class HubTest : public MenuTest {
public:
    void OpenMenu(int levelsWon) {
        save().ClearAllLevelRecords();
        for (int level = 1; level <= levelsWon; ++level) save().SetLevelRecord(level, 2, 100);
        LoadScene("LevelSelection");
    }
};

TEST_F(HubTest, LockedWorldOnlyExplainsItself) {
    OpenMenu(49);
    EXPECT_TRUE(Named("World2")->FindChild("Lock")->isActive());
    EXPECT_FALSE(Named("World1")->FindChild("Lock")->isActive());

    Click("World2");
    EXPECT_THAT(MessageBox::instance()->GetContentDisplayText(), testing::HasSubstr("World 1"));
    EXPECT_FALSE(Named("World2Levels"));
}

TEST_F(HubTest, ReturnToTheSceneReopensTheWorldInItsThemeUntilThePlayerGoesBack) {
    OpenMenu(50);
    Click("World2");
    LoadScene("LevelSelection");
    EXPECT_TRUE(Named("World2Levels") && Named("Works"));
    EXPECT_FALSE(Named("World1") || Named("Sky"));

    Scenes::Find<GameModeViewController>()->Back();
    RunFor(1s);
    EXPECT_TRUE(Named("World1") && Named("Sky"));
    EXPECT_FALSE(Named("World2Levels") || Named("Works"));

    LoadScene("LevelSelection");
    EXPECT_TRUE(Named("World1"));
}

TEST_F(HubTest, ThemeTakesOverFromAFadeThatIsStillRunning) {
    OpenMenu(0);
    const Ref<GameModeThemeManager> themes = GameModeThemeManager::instance();
    themes->ChangeTheme(GameModeThemeId::Fire, true);
    themes->ChangeTheme(GameModeThemeId::Default, false);
    RunFor(0.2s);
    themes->ChangeTheme(GameModeThemeId::Fire, true);
    RunFor(1s);

    EXPECT_FALSE(Named("Sky"));
    EXPECT_EQ(Named("Works")->Get<CanvasGroup>()->alpha(), 1);
    EXPECT_EQ(Named("Accent")->Get<Image>()->color(), themes->currentTheme()->GetStyle("Accent")->color);
}

TEST_F(HubTest, ListOpensOnThePageOfTheLevelToPlayNext) {
    const struct {
        int won;
        std::optional<int> lastStarted;
        int page;
    } cases[] = {{0, {}, 0}, {12, {}, 1}, {50, {}, 0}, {14, 14, 1}, {12, 12, 1}, {20, 12, 0}, {50, 50, 4}, {50, 63, 1}};

    for (const auto& [won, lastStarted, page] : cases) {
        *GameModesPanelController::selectedGameModeData = nullptr;
        *LevelListController::lastSelectedLevel = lastStarted;
        OpenMenu(won);
        Click("World1");
        EXPECT_EQ(Scenes::Find<LevelListController>()->scroller->page(), page) << won << " won";
    }
}

TEST_F(HubTest, OnlyTheLevelAfterTheLastOneWonOpens) {
    OpenMenu(3);
    Click("World1");
    const Ref<LevelListController> list = Scenes::Find<LevelListController>();
    const auto filledStars = [](const Ref<LevelListItem>& item) {
        return std::ranges::count(item->stars, item->starSprite_Filled, [](auto& star) { return star->sprite(); });
    };

    ASSERT_EQ(list->listItems().size(), 50u);
    EXPECT_EQ(list->pageBulletContainer->children().size(), 5u);
    EXPECT_EQ(filledStars(list->listItems()[2]), 2);
    EXPECT_EQ(filledStars(list->listItems()[3]), 0);
    EXPECT_FALSE(list->listItems()[3]->isLocked());
    EXPECT_TRUE(list->listItems()[4]->isLocked());
    EXPECT_FALSE(list->listItems()[0]->shouldDownload());
    // No bundle on offer holds level 13 yet, so there is nothing to download.
    EXPECT_FALSE(list->listItems()[12]->shouldDownload());
}

TEST_F(HubTest, LevelInNoBundleLeadsToTheDownloadsWhichFailWithoutAServer) {
    OpenMenu(12);
    Click("World1");
    Click("Level13");
    EXPECT_EQ(AssetBundleDownloadPanelController::instance()->currentState(),
              AssetBundleDownloadPanelController::State::DownloadUnavailable);

    Click("Manage");
    ASSERT_TRUE(RunUntil([] { return bool(Scenes::Find<GameUpdatePanelController>()); }));
    EXPECT_TRUE(
        RunUntil([] { return Scenes::Find<GameUpdatePanelController>()->updateLoadingFailedPanel->isActive(); }));
}

TEST_F(HubTest, DismissedEventBriefingDoesNotHijackTheNextStoryLevel) {
    OpenMenu(0);
    Click("World1");
    const Ref<LevelInfoPanelController> briefing = Scenes::Find<LevelInfoPanelController>();
    briefing->Show(1, "Title");
    RunFor(1s);
    EXPECT_FALSE(briefing->textLevel->object().isActive());
    briefing->Close();
    RunFor(1s);

    Click("Level1");
    briefing->StartLevel();
    ASSERT_TRUE(RunUntil([] { return Scenes::current() != "LevelSelection"; }));
    EXPECT_EQ(Scenes::current(), "OpeningMovie");
    EXPECT_FALSE(*LevelListController::lastSelectedLevel);
}

TEST_F(HubTest, DailyRewardWaitsForTheFirstWinAndHidesItsLastDay) {
    OpenMenu(0);
    Click("ButtonDailyReward");
    const auto days = Scenes::Find<DailyRewardPanelController>()->rewardListItems();

    EXPECT_TRUE(days[0]->isCollected());
    EXPECT_TRUE(std::ranges::none_of(days, [](auto& day) { return day->isUsable(); }));
    EXPECT_EQ(days[4]->textReward->text(), "?");
}

TEST_F(HubTest, DoubledDailyRewardIsPaidOnceAndLeavesTheTableAlone) {
    OpenMenu(1);
    Click("ButtonDailyReward");
    const Ref<DailyRewardPanelController> panel = Scenes::Find<DailyRewardPanelController>();
    ASSERT_TRUE(RunUntil([&] { return panel->CanDoubleReward(); }));
    Click("Day1");

    (*MobileAdsManager::RewardedVideoCompletedEvent)();
    (*MobileAdsManager::RewardedVideoCompletedEvent)();
    EXPECT_EQ(save().currency(), 200);

    RunFor(1s);
    Click("Take");
    EXPECT_EQ(panel->viewState(), ViewState::Closed);
    Click("ButtonDailyReward");
    EXPECT_EQ(panel->rewardListItems()[0]->textReward->text(), "100 CR");
}

TEST_F(HubTest, LoadingViewClampsItsProgressAndRoundsHalvesToEven) {
    const auto loading = Scenes::Find<SceneLoadingViewController>();
    for (const auto& [progress, text, slots] : {std::tuple(1.2f, "100%", 10), {-0.5f, "0%", 0}, {0.25f, "25%", 2}}) {
        loading->UpdateLoadingProgress(progress);
        EXPECT_EQ(loading->textProgress->text(), text);
        EXPECT_EQ(loading->progressMeter->value(), slots);
    }
}

TEST_F(HubTest, DebugPanelOpensEveryWorldOrStartsOver) {
    const auto isLastWorldLocked = [this] {
        RunFor(3s);
        return Named("World3")->FindChild("Lock")->isActive();
    };
    GameSceneManager::GoToScene("LevelSelection");
    ASSERT_TRUE(isLastWorldLocked());
    Place<DebugPanelController>()->Unlock();
    EXPECT_FALSE(isLastWorldLocked());
    Place<DebugPanelController>()->Reset();
    EXPECT_TRUE(isLastWorldLocked());
}

}  // namespace
}  // namespace kova
