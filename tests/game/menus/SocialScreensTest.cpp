/*
 * Takes the achievement and ranking screens through signing in, claiming rewards and listing
 * scores, with a local social network giving the answers. A test opens a scene, chooses how the
 * sign-in will be answered and clicks Login. Later results are raised by hand as events, such as a
 * finished score fetch, so a test decides when they arrive and what they hold. The sign-in
 * outlasts a change of scene, and some tests rely on that.
 */
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/data/achievements/AchievementManager.h"
#include "game/framework/views/LoadingViewController.h"
#include "game/menus/MenuTest.h"
#include "game/ui/achievements/AchievementDetailsPanelController.h"
#include "game/ui/achievements/AchievementList.h"
#include "game/ui/achievements/AchievementUIManager.h"
#include "game/ui/ranking/FacebookLoginPanelController.h"
#include "game/ui/ranking/RankingList.h"
#include "game/ui/ranking/RankingPanels.h"
#include "providers/social/LocalSocialNetwork.h"

namespace kova {
namespace {

using Social = FacebookGameServicesManager;
using enum StandIn::Behaviour;

class SocialScreensTest : public MenuTest {
public:
    void Open(std::string_view scene) {
        LoadScene(scene);
        RunFor(1s);
    }

    // The answer has to be chosen before the click that asks for it. The cast is unchecked and
    // relies on the current service being the local network.
    void SignIn(StandIn::Behaviour answer) {
        static_cast<LocalSocialNetwork&>(SocialService::current()).behaviour = answer;
        Click("Login", 2s);
    }

    /// Ranks from 1, of which `ownRank` is the player's.
    static Social::Scores Leaderboard(int count, int ownRank) {
        // Built in place, the list is present though still empty. An absent one means that the
        // fetch failed, as the arena test uses it.
        Social::Scores rows(std::in_place);
        for (int rank = 1; rank <= count; ++rank) {
            // The reference holds only until the next row is added, which may move the rows in
            // memory.
            const auto& row = rows->emplace_back(std::make_shared<ScoreInfo>());
            row->userId = rank == ownRank ? Social::GetUserId() : "friend";
            row->rank = rank;
        }
        return rows;
    }
};

TEST_F(SocialScreensTest, RefusedSignInCanBeTriedAgainAndGivingUpLeadsBack) {
    for (const char* scene : {"Achievements", "Ranking"}) {
        SCOPED_TRACE(scene);
        Open(scene);
        SignIn(Cancel);
        EXPECT_TRUE(Named("Failure") && Named("Login"));

        // Giving up leaves the loading view in its failed state. Dismissing that view, after the
        // loop, leads back to the hub.
        Click("Close");
        EXPECT_EQ(The<LoadingViewController>().state(), LoadingViewController::State::Failed);
    }
    Click("Dismiss", 3s);
    EXPECT_TRUE(Named("ButtonRanking"));
}

TEST_F(SocialScreensTest, AchievementPaysOnceAndOnlyWhenCompleted) {
    save().SetLevelRecord(1, 3, 100);
    Open("Achievements");
    SignIn(Accept);
    auto& list = The<AchievementItemListController>();
    auto& details = The<AchievementDetailsPanelController>();

    // The second achievement stands at 10%, so claiming it must pay nothing.
    list.SelectListItem(1);
    EXPECT_EQ(list.selectedListItem()->textProgress->text(), "10%");
    details.ClaimReward();
    EXPECT_EQ(save().currency(), 0);

    list.SelectListItem(0);
    details.ClaimReward();
    details.ClaimReward();
    // The first achievement has been claimed twice by now. Loading the scene again replaces its
    // objects, so the details panel is looked up afresh for a third try, and the total must still
    // be 100.
    Open("Achievements");
    EXPECT_FALSE(Named("Login") || Named("ClaimReward"));
    The<AchievementDetailsPanelController>().ClaimReward();
    EXPECT_EQ(save().currency(), 100);
}

TEST_F(SocialScreensTest, BannersTakeTurnsEvenDuringAPause) {
    const auto banner = Place("UI/AchievementBanner")->Get<AchievementBannerController>();
    std::vector<std::string> shown;
    banner->ViewClosedEvent.Subscribe([&] { shown.push_back(banner->textName->text()); });
    // With game time stopped, the banners have to run on real time. Both achievements are reported
    // before either banner has closed, so the second must wait its turn.
    Time::SetScale(0);

    (*AchievementManager::AchievementCompletedEvent)(AchievementId::CompleteLevel_First);
    (*AchievementManager::AchievementCompletedEvent)(AchievementId::Upgrade_First);
    RunFor(8s);
    EXPECT_THAT(shown, testing::ElementsAre("FIRST DAY", "TINKERER"));
}

TEST_F(SocialScreensTest, RankingListsThirtyAndScrollsOnlyToAListedPlayer) {
    Open("Ranking");
    SignIn(Accept);
    auto& list = The<RankingItemListController>();

    // Of 45 rows, 30 are listed. Rank 12 is among them and gets selected, but rank 40 is not, so
    // the selection stays on rank 1, which is not the player's.
    for (const auto& [ownRank, selectedRank] : {std::pair(12, 12), {40, 1}}) {
        (*Social::GetScoresCompletedEvent)(Leaderboard(45, ownRank));
        RunFor(2s);
        EXPECT_EQ(list.listItems().size(), 30);

        Click("FindMe");
        const RankingListItem& selected = *list.selectedListItem();
        EXPECT_EQ(selected.scoreInfo()->rank, selectedRank);
        EXPECT_EQ(selected.belongsToCurrentUser(), ownRank == selectedRank);
        // The selected row must also have been scrolled into view, which its centre shows.
        EXPECT_TRUE(list.scroller->uiRect().ContainsScreenPoint(selected.uiRect().screenCenter()));
    }
}

TEST_F(SocialScreensTest, ArenaRankingFetchesAtEachOpeningUntilThatHasWorked) {
    Open("Ranking");
    SignIn(Accept);
    Open("Store");
    const auto arena = Place("Tests/ArenaRanking")->Get<ArenaRankingPanelController>();
    // Closes and reopens the panel, then answers as if a fetch had just ended, and returns the
    // number of rows listed.
    const auto reopenAndAnswer = [&](const Social::Scores& rows) {
        arena->CloseImmediately();
        arena->ShowImmediately();
        (*Social::GetScoresCompletedEvent)(rows);
        return arena->rankingItemListController->listItems().size();
    };

    EXPECT_EQ(reopenAndAnswer(std::nullopt), 0);
    EXPECT_EQ(arena->loadingViewController->state(), LoadingViewController::State::Failed);
    EXPECT_EQ(reopenAndAnswer(Leaderboard(3, 2)), 3);
    // The fetch before this one worked, so the panel no longer takes in an answer: five rows
    // arrive and the three stay.
    EXPECT_EQ(reopenAndAnswer(Leaderboard(5, 2)), 3);
}

}  // namespace
}  // namespace kova
