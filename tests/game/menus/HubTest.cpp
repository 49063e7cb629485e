/*
 * Drives the level selection scene as a player would, from the worlds through the level list to
 * the briefing, the daily reward and the debug panel. A test usually writes level records into the
 * save, loads the scene so that the menu is built from them, clicks objects by name and reads the
 * items that appear. The chosen world, the last level started and the bundle list are static and
 * outlive a scene, so tests that open the menu repeatedly reset the chosen world first. Level
 * numbers run on through the worlds: 1 to 50, 51 to 75 and 76 to 100.
 */
#include "engine/io/Resources.h"
#include "engine/io/Xml.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/framework/DataSerializer.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/framework/views/MessageBox.h"
#include "game/menus/MenuTest.h"
#include "game/services/ads/MobileAdsManager.h"
#include "game/services/bundles/AssetBundleDownloadPanelController.h"
#include "game/services/bundles/GameBundleManager.h"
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
    // Replaces the records with wins of levels 1 to levelsWon, two stars each, and then loads the
    // scene. The save has to be ready before the load. With 0 the player has won nothing.
    void OpenMenu(int levelsWon) {
        save().ClearAllLevelRecords();
        for (int level = 1; level <= levelsWon; ++level) save().SetLevelRecord(level, 2, 100);
        LoadScene("LevelSelection");
    }
};

TEST_F(HubTest, LockedWorldOnlyExplainsItself) {
    // One win short of the 50 that open the second world.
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
    // The scene is loaded again with World2 still chosen, so its level list comes up at once.
    // Going back clears that choice, which is why the last load of this test shows the worlds.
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
    // The next change arrives 0.2 seconds into the fade to the default theme. What is left of that
    // fade must neither bring Sky back nor hold Works below full alpha.
    RunFor(0.2s);
    themes->ChangeTheme(GameModeThemeId::Fire, true);
    RunFor(1s);

    EXPECT_FALSE(Named("Sky"));
    EXPECT_EQ(Named("Works")->Get<CanvasGroup>()->alpha(), 1);
    EXPECT_EQ(Named("Accent")->Get<Image>()->color(), themes->currentTheme()->GetStyle("Accent")->color);
}

TEST_F(HubTest, ListOpensOnThePageOfTheLevelToPlayNext) {
    // Pages count from 0 and hold ten levels each. With 12 won, level 13 is next and lies on page
    // 1. With all 50 won there is no next one, so the list opens on page 0, unless level 50 was
    // the last one started, which leads to page 4.
    const struct {
        int won;
        std::optional<int> lastStarted;
        int page;
    } cases[] = {{0, {}, 0}, {12, {}, 1}, {50, {}, 0}, {14, 14, 1}, {12, 12, 1}, {20, 12, 0}, {50, 50, 4}, {50, 63, 1}};

    // The chosen world is cleared in each round, as the scene would otherwise open inside World1
    // and there would be no world button to click.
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
    // The items count from 0, so item 2 is level 3, the last one won, item 3 is the level that is
    // now open and item 4 is the first locked one.
    const Ref<LevelListController> list = Scenes::Find<LevelListController>();
    const auto filledStars = [](const Ref<LevelListItem>& item) {
        // Counts the stars that show the filled sprite, which gives the two stars OpenMenu
        // recorded for a won level and none for one not yet played.
        return std::ranges::count(item->stars, item->starSprite_Filled, [](auto& star) { return star->sprite(); });
    };

    ASSERT_EQ(list->listItems().size(), 50u);
    EXPECT_EQ(list->pageBulletContainer->children().size(), 5u);
    EXPECT_EQ(filledStars(list->listItems()[2]), 2);
    EXPECT_EQ(filledStars(list->listItems()[3]), 0);
    EXPECT_FALSE(list->listItems()[3]->isLocked());
    EXPECT_TRUE(list->listItems()[4]->isLocked());
    EXPECT_FALSE(list->listItems()[0]->shouldDownload());
    // Without a server nothing is on offer, so nothing shows a download.
    EXPECT_FALSE(list->listItems()[12]->shouldDownload());
}

TEST_F(HubTest, GridTellsReachedLevelsThatAreOutFromThoseStillToCome) {
    // An item is open, coming soon or plainly locked, and a row with both flags false means the
    // last. Level 14 is such a row after 12 wins, since level 13 has not been won.
    const struct {
        std::vector<int> won;
        int level;
        bool open, soon;
    } cases[] = {
        {{}, 1, true, false},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 13, true, false},  // in a bundle, downloaded or not
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 14, false, false},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 25, false, false},
        // Only a save made by starting levels directly has a level won out of turn, and the next one is reached.
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 24}, 25, true, false},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 45}, 46, true, false},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 45}, 47, false, false},
    };
    for (const auto& [won, level, open, soon] : cases) {
        *GameModesPanelController::selectedGameModeData = nullptr;
        save().ClearAllLevelRecords();
        // The records are written one by one because OpenMenu can make only an unbroken run of
        // wins, and some rows need a gap, such as 1 to 12 and then 24.
        for (const int each : won) save().SetLevelRecord(each, 2, 100);
        LoadScene("LevelSelection");
        Click("World1");
        const Ref<LevelListItem> item = Scenes::Find<LevelListController>()->listItems()[level - 1];
        EXPECT_EQ(!item->isLocked(), open) << "level " << level;
        EXPECT_EQ(item->isComingSoon(), soon) << "level " << level;
        // The lock is for the plainly locked state alone, and the number is for open levels.
        EXPECT_EQ(item->lockIndicator->isActive(), !open && !soon) << "level " << level;
        EXPECT_EQ(item->textLevel->object().isActive(), open) << "level " << level;
    }
}

TEST_F(HubTest, OnlyReachedLevelsShowTheirBundleOnOffer) {
    *GameBundleManager::downloadedGameBundleDataset =
        GameBundleDataset{.version = "1.0.0",
                          .bundleInfoList = {{.id = 3, .name = "world1-c", .version = 1, .min_app_version = "1.0.0"}}};
    // The offer has to be in place before the menu is built. It is taken away again at the end,
    // because it is static and would otherwise be there for later tests.
    OpenMenu(12);
    Click("World1");
    const auto& items = Scenes::Find<LevelListController>()->listItems();
    // After 12 wins, item 12 is level 13, the one just reached, so it shows the download. Levels
    // 14 and 18 stay quiet because they are still locked.
    EXPECT_TRUE(items[12]->shouldDownload());
    for (const int locked : {14, 18}) EXPECT_FALSE(items[locked - 1]->shouldDownload()) << "level " << locked;
    *GameBundleManager::downloadedGameBundleDataset = std::nullopt;
}

// Every level of the city is out now, so none that is reached may say it is not out yet.
TEST_F(HubTest, EveryCityLevelOpensOnceTheOneBeforeItIsWon) {
    for (int subLevel = 2; subLevel <= 25; ++subLevel) {
        // The city follows the 75 levels of the first two worlds, so its level 2 is level 77 of
        // the game and needs 76 wins. The loop starts at 2 because the first level depends on the
        // world before it and has a test of its own.
        const int level = 75 + subLevel;
        *GameModesPanelController::selectedGameModeData = nullptr;
        OpenMenu(level - 1);
        Click("World3");
        const Ref<LevelListController> list = Scenes::Find<LevelListController>();
        ASSERT_EQ(list->listItems().size(), 25u);
        const Ref<LevelListItem> reached = list->listItems()[subLevel - 1];
        EXPECT_FALSE(reached->isComingSoon()) << "level " << subLevel;
        EXPECT_FALSE(reached->isLocked()) << "level " << subLevel;
        // Item subLevel is the one after the level reached, and it must be locked. Level 25 has
        // none after it, so the index is held at 24 and the check is waived.
        EXPECT_TRUE(list->listItems()[std::min(subLevel, 24)]->isLocked() || subLevel == 25) << "level " << subLevel;
    }
}

TEST_F(HubTest, TheGamesLastLevelOpensOnceTheOneBeforeItIsWon) {
    // 99 wins reach level 100, which is item 24, the last in the city's list.
    OpenMenu(99);
    Click("World3");
    const Ref<LevelListItem> last = Scenes::Find<LevelListController>()->listItems()[24];
    EXPECT_FALSE(last->isLocked());
    EXPECT_FALSE(last->isComingSoon());
    EXPECT_TRUE(last->textLevel->object().isActive());
}

TEST_F(HubTest, TheCityOpensOnItsFirstLevelOnceTheWorksAreWon) {
    // 50 levels of the first world and 25 of the second make 75 wins.
    OpenMenu(75);
    Click("World3");
    const auto& items = Scenes::Find<LevelListController>()->listItems();
    ASSERT_EQ(items.size(), 25u);
    EXPECT_FALSE(items[0]->isLocked());
    EXPECT_FALSE(items[0]->isComingSoon());
    EXPECT_TRUE(items[0]->textLevel->object().isActive());
    EXPECT_TRUE(items[1]->isLocked());
    EXPECT_FALSE(items[1]->isComingSoon());
}

TEST_F(HubTest, TheWorksOpensOnItsFirstLevelOnceWorldOneIsWon) {
    OpenMenu(50);
    Click("World2");
    const auto& items = Scenes::Find<LevelListController>()->listItems();
    ASSERT_EQ(items.size(), 25u);
    EXPECT_FALSE(items[0]->isLocked());
    EXPECT_FALSE(items[0]->isComingSoon());
    EXPECT_TRUE(items[1]->isLocked());
}

// The shipped bundle list, less the city's last bundle, as an app has it that came out before levels 19 to 25 did: the
// one of those that is reached says it is coming soon, and the next stays locked.
TEST_F(HubTest, AReachedLevelThatNoBundleOfTheAppHoldsIsComingSoon) {
    auto manifest = *DataSerializer::DeserializeXmlInResources<CustomAssetBundleManifest>("CustomAssetBundleManifest");
    // Exactly one entry must go. If the bundle were renamed, nothing would be removed and the
    // checks below would run against the full list.
    ASSERT_EQ(
        std::erase_if(manifest.assetBundleScenesInfoList, [](auto& info) { return info.bundleName == "world3-d"; }),
        1u);
    Reboot();
    const auto text = MakeAsset<TextAsset>();
    text->text = Xml::Write(TypedOf(manifest));
    // The shortened list takes the place of the shipped one before the managers are set up again,
    // so that they start with it.
    Resources::Add("CustomAssetBundleManifest", text);
    for (const char* managers : {"Managers/Framework", "Managers/Data", "Managers/Services"}) Place(managers);
    RunFor(1s);

    // With 18 city levels won, level 19 is reached, which is item 18 and belongs to the bundle
    // that was removed.
    OpenMenu(75 + 18);
    Click("World3");
    const auto& items = Scenes::Find<LevelListController>()->listItems();
    ASSERT_EQ(items.size(), 25u);
    EXPECT_FALSE(items[17]->isLocked() || items[17]->isComingSoon()) << "level 18, in world3-c";
    // A level that is coming soon also counts as locked, but it shows neither the lock nor its
    // number.
    EXPECT_TRUE(items[18]->isComingSoon());
    EXPECT_TRUE(items[18]->isLocked());
    EXPECT_FALSE(items[18]->lockIndicator->isActive());
    EXPECT_FALSE(items[18]->textLevel->object().isActive());
    EXPECT_TRUE(items[19]->isLocked());
    EXPECT_FALSE(items[19]->isComingSoon()) << "not reached yet";
    EXPECT_TRUE(items[19]->lockIndicator->isActive());
}

TEST_F(HubTest, DismissedEventBriefingDoesNotHijackTheNextStoryLevel) {
    OpenMenu(0);
    Click("World1");
    const Ref<LevelInfoPanelController> briefing = Scenes::Find<LevelInfoPanelController>();
    // The event briefing and the story level use the same panel. After the event is dismissed,
    // starting level 1 must lead to the opening movie and not to anything left over from the
    // event.
    briefing->Show(1, "Title");
    RunFor(1s);
    EXPECT_FALSE(briefing->textLevel->object().isActive());
    briefing->Close();
    RunFor(1s);

    Click("Level1");
    briefing->StartLevel();
    ASSERT_TRUE(RunUntil([] { return Scenes::current() != "LevelSelection"; }));
    EXPECT_EQ(Scenes::current(), "OpeningMovie");
    // The optional itself is tested here, so this checks that no level is remembered, not that the
    // number is zero.
    EXPECT_FALSE(*LevelListController::lastSelectedLevel);
}

TEST_F(HubTest, DailyRewardWaitsForTheFirstWinAndHidesItsLastDay) {
    OpenMenu(0);
    Click("ButtonDailyReward");
    const auto days = Scenes::Find<DailyRewardPanelController>()->rewardListItems();

    // With nothing won, the first day already counts as collected and no day can be used. The
    // fifth day keeps its reward hidden behind a question mark.
    EXPECT_TRUE(days[0]->isCollected());
    EXPECT_TRUE(std::ranges::none_of(days, [](auto& day) { return day->isUsable(); }));
    EXPECT_EQ(days[4]->textReward->text(), "?");
}

TEST_F(HubTest, DoubledDailyRewardIsPaidOnceAndLeavesTheTableAlone) {
    OpenMenu(1);
    Click("ButtonDailyReward");
    const Ref<DailyRewardPanelController> panel = Scenes::Find<DailyRewardPanelController>();
    // The click on the day has to wait until a doubling is on offer.
    ASSERT_TRUE(RunUntil([&] { return panel->CanDoubleReward(); }));
    Click("Day1");

    (*MobileAdsManager::RewardedVideoCompletedEvent)();
    (*MobileAdsManager::RewardedVideoCompletedEvent)();
    // The reward of 100 is doubled once, although the video reports its end twice.
    EXPECT_EQ(save().currency(), 200);

    RunFor(1s);
    Click("Take");
    EXPECT_EQ(panel->viewState(), ViewState::Closed);
    Click("ButtonDailyReward");
    // The panel is opened afresh and must show the plain 100 again. A doubling written into the
    // reward table would show up here as 200.
    EXPECT_EQ(panel->rewardListItems()[0]->textReward->text(), "100 CR");
}

TEST_F(HubTest, LoadingViewClampsItsProgressAndRoundsHalvesToEven) {
    const auto loading = Scenes::Find<SceneLoadingViewController>();
    // A quarter of ten slots is 2.5, which goes to the even 2, where ordinary rounding would give
    // 3. Values outside 0 to 1 are held at the ends, in the text as well as in the meter.
    for (const auto& [progress, text, slots] : {std::tuple(1.2f, "100%", 10), {-0.5f, "0%", 0}, {0.25f, "25%", 2}}) {
        loading->UpdateLoadingProgress(progress);
        EXPECT_EQ(loading->textProgress->text(), text);
        EXPECT_EQ(loading->progressMeter->value(), slots);
    }
}

TEST_F(HubTest, DebugPanelOpensEveryWorldOrStartsOver) {
    // Waits three seconds for the scene to settle and looks the lock up anew each time, so no
    // reference is kept from one state of the menu to the next.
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
