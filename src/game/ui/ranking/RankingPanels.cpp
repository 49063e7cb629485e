/*
 * Runs the two leaderboards as a chain of requests and events: a login leads to a post, the answer
 * to the post leads to a fetch, and the fetched rows fill the list. The friends' panel subscribes
 * once, at creation, and posts the level score total. The arena panel subscribes just before a
 * request and uses two flags to skip steps that have already worked. Both share the helpers at the
 * top and keep the player's own row in currentUserScoreInfo_, so that it can be selected later.
 */
#include "game/ui/ranking/RankingPanels.h"

#include "game/data/save/GameDataManager.h"
#include "game/framework/views/LoadingViewController.h"
#include "game/ui/ranking/FacebookLoginPanelController.h"
#include "game/ui/ranking/RankingDetailsPanelController.h"
#include "game/ui/ranking/RankingList.h"

namespace kova {
namespace {

using Social = FacebookGameServicesManager;
using State = LoadingViewController::State;

/// A score call that is refused for want of a login is never answered, so there is nothing to wait for.
void AwaitAnswer(LoadingViewController& loadingView, bool wasSent) {
    loadingView.Show(State::Loading);
    if (!wasSent) loadingView.ChangeState(State::Failed);
}

void ShowRows(const Social::Scores& rows, RankingItemListController& list, LoadingViewController& loadingView) {
    // No value means the fetch failed, and the list keeps its earlier rows. An empty vector counts
    // as a success and leaves no rows to show.
    if (!rows) return loadingView.ChangeState(State::Failed);
    list.Initialize(*rows);
    loadingView.ChangeState(State::Succeeded);
    loadingView.Close();
}

std::shared_ptr<ScoreInfo> FindOwnRow(const Social::Scores& rows) {
    if (!rows) return nullptr;
    // Searches from the back, so if several rows belong to the player the last one is taken: with
    // own rows at 2 and 5, row 5 is returned.
    const auto own =
        std::find_if(rows->rbegin(), rows->rend(), [](auto& row) { return Social::IsCurrentUserScore(*row); });
    return own == rows->rend() ? nullptr : *own;
}

void StopListening(const Object* listener) {
    Social::PostScoreCompletedEvent->UnsubscribeAll(listener);
    Social::GetScoresCompletedEvent->UnsubscribeAll(listener);
}

}  // namespace

// The friends' ranking

KOVA_TYPE(RankingPanelController, Component) {
    KOVA_FIELDS(facebookLoginPanelController, loadingViewController, rankingItemListController,
                rankingDetailsPanelController);
    KOVA_METHODS(SelectCurrentUserScore);
}

void RankingPanelController::OnCreate() {
    Social::PostScoreCompletedEvent->Subscribe(this, &RankingPanelController::GetScores);
    Social::GetScoresCompletedEvent->Subscribe(this, &RankingPanelController::OnGetScoresCompleted);
    facebookLoginPanelController->LoginCompletedEvent.Subscribe(this, &RankingPanelController::OnLoginCompleted);
}

void RankingPanelController::OnFirstFrame() {
    // Without skipLogin the post waits for OnLoginCompleted(). The two tests are opposites, so a
    // login event under skipLogin does not post a second time.
    if (facebookLoginPanelController->skipLogin) PostScore();
}

void RankingPanelController::OnDeactivated() { StopListening(this); }

void RankingPanelController::OnLoginCompleted() {
    if (!facebookLoginPanelController->skipLogin) PostScore();
}

void RankingPanelController::PostScore() {
    Social::PostScore(GameDataManager::gameData()->GetCompletedGameLevelScoreTotal(), LeaderboardType::AllLevels);
    AwaitAnswer(*loadingViewController, FacebookLoginPanelController::IsLoginCompleted());
}

void RankingPanelController::GetScores() {
    Social::GetScores(LeaderboardType::AllLevels);
    AwaitAnswer(*loadingViewController, Social::IsLoggedIn());
}

void RankingPanelController::OnGetScoresCompleted(const Social::Scores& rows) {
    // Replaced on a failed answer too: it is then null, and SelectCurrentUserScore() does nothing
    // until a later fetch finds the player.
    currentUserScoreInfo_ = FindOwnRow(rows);
    if (currentUserScoreInfo_) {
        rankingDetailsPanelController->Show();
        rankingDetailsPanelController->UpdateDetails(currentUserScoreInfo_);
    }
    ShowRows(rows, *rankingItemListController, *loadingViewController);
}

void RankingPanelController::SelectCurrentUserScore() {
    if (!currentUserScoreInfo_) return;
    rankingItemListController->SelectListItem(*currentUserScoreInfo_);
    rankingItemListController->ScrollToItem(*currentUserScoreInfo_);
}

// An arena's

KOVA_TYPE(ArenaRankingPanelController, UIViewController) {
    KOVA_FIELDS(facebookLoginPanelController, loadingViewController, rankingItemListController);
    KOVA_METHODS(SelectCurrentUserScore);
}

void ArenaRankingPanelController::OnCreate() {
    UIViewController::OnCreate();
    facebookLoginPanelController->LoginCompletedEvent.Subscribe(this, &ArenaRankingPanelController::OnLoginCompleted);
}

void ArenaRankingPanelController::ActivateView() {
    UIViewController::ActivateView();
    const bool isLoginCompleted = FacebookLoginPanelController::IsLoginCompleted();
    if (isLoginCompleted) facebookLoginPanelController->CloseImmediately();
    if (isLoginCompleted || facebookLoginPanelController->skipLogin) PostOrGetScores();
}

void ArenaRankingPanelController::OnDeactivated() {
    // An answer that comes after closing is not heard. If it was for a post, isScorePosted stays
    // false and the next opening posts again.
    StopListening(this);
    loadingViewController->CloseImmediately();
}

void ArenaRankingPanelController::OnLoginCompleted() {
    if (!facebookLoginPanelController->skipLogin) PostOrGetScores();
}

void ArenaRankingPanelController::PostOrGetScores() {
    const std::shared_ptr<ArenaRecord> record = GameDataManager::gameData()->GetArenaRecord(arenaId);
    // With a record and no confirmed post, the fetch is left to OnPostScoreCompleted(), so the
    // rows are asked for after the post is answered. Without a record there is nothing to post and
    // the fetch starts at once. When both have worked, reopening does neither and the list stays
    // as it is.
    if (record && !isScorePosted) {
        // Removing first leaves one subscription however often this runs, so one answer starts one
        // fetch.
        Social::PostScoreCompletedEvent->UnsubscribeAll(this);
        Social::PostScoreCompletedEvent->Subscribe(this, &ArenaRankingPanelController::OnPostScoreCompleted);
        Social::PostArenaScore(record->characterId, arenaId, record->playerLevel, record->score);
        AwaitAnswer(*loadingViewController, FacebookLoginPanelController::IsLoginCompleted());
    } else if (!isGetScoresCompleted) {
        GetScores();
    }
}

void ArenaRankingPanelController::OnPostScoreCompleted() {
    isScorePosted = true;
    Social::PostScoreCompletedEvent->UnsubscribeAll(this);
    GetScores();
}

void ArenaRankingPanelController::GetScores() {
    Social::GetScoresCompletedEvent->UnsubscribeAll(this);
    Social::GetScoresCompletedEvent->Subscribe(this, &ArenaRankingPanelController::OnGetScoresCompleted);
    isGetScoresCompleted = false;
    Social::GetArenaScores(arenaId);
    AwaitAnswer(*loadingViewController, Social::IsLoggedIn());
}

void ArenaRankingPanelController::OnGetScoresCompleted(const Social::Scores& rows) {
    // The event hands over rows without naming their arena, so the panel stops listening as soon
    // as its fetch is answered.
    Social::GetScoresCompletedEvent->UnsubscribeAll(this);
    isGetScoresCompleted = rows.has_value();
    currentUserScoreInfo_ = FindOwnRow(rows);
    ShowRows(rows, *rankingItemListController, *loadingViewController);
}

void ArenaRankingPanelController::SelectCurrentUserScore() {
    if (currentUserScoreInfo_) rankingItemListController->SelectListItem(*currentUserScoreInfo_);
}

}  // namespace kova
