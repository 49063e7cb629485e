/*
 * Runs the achievements screen from login to a filled list. After login it fetches the published
 * achievements, posts those that the game has completed but the network lacks, and waits for every
 * answer before it builds the rows, since they read completion from the updated record. Selecting
 * a row then passes it to the details panel. A failed fetch ends in the failed state without
 * building the list.
 */
#include "game/ui/achievements/AchievementPanelController.h"

#include "game/data/achievements/AchievementManager.h"
#include "game/framework/views/LoadingViewController.h"
#include "game/ui/achievements/AchievementDetailsPanelController.h"
#include "game/ui/achievements/AchievementList.h"
#include "game/ui/ranking/FacebookLoginPanelController.h"

namespace kova {

using Social = FacebookGameServicesManager;

KOVA_TYPE(AchievementPanelController, Component) {
    KOVA_FIELDS(facebookLoginPanelController, achievementItemListController, achievementDetailsPanelController,
                loadingViewController);
}

void AchievementPanelController::OnCreate() {
    using Self = AchievementPanelController;
    Social::PostUserAchievementCompletedEvent->Subscribe(this, &Self::OnPostUserAchievementCompleted);
    Social::GetUserAchievementsCompletedEvent->Subscribe(this, &Self::OnGetUserAchievementsCompleted);
    facebookLoginPanelController->LoginCompletedEvent.Subscribe(this, &Self::OnFacebookLoginCompleted);
    achievementItemListController->ListItemSelectedEvent.Subscribe(this, &Self::OnListItemSelected);
}

void AchievementPanelController::OnFirstFrame() {
    // Without a login there is nothing to fetch or post, so the list is built straight away.
    if (facebookLoginPanelController->skipLogin) OnPostUnpublishedUserAchievementsCompleted();
}

void AchievementPanelController::OnDeactivated() {
    // These events are static and outlive the screen, so its handlers have to be taken off them.
    Social::PostUserAchievementCompletedEvent->UnsubscribeAll(this);
    Social::GetUserAchievementsCompletedEvent->UnsubscribeAll(this);
}

void AchievementPanelController::OnFacebookLoginCompleted() {
    // With skipLogin the first frame has already built the list.
    if (!facebookLoginPanelController->skipLogin) GetUserAchievements();
}

void AchievementPanelController::GetUserAchievements() {
    Social::GetUserAchievements();
    loadingViewController->Show(LoadingViewController::State::Loading);
}

void AchievementPanelController::OnGetUserAchievementsCompleted(const Social::Achievements& userAchievements) {
    if (!userAchievements) return loadingViewController->ChangeState(LoadingViewController::State::Failed);
    PostUnpublishedUserAchievements();
}

void AchievementPanelController::PostUnpublishedUserAchievements() {
    unpublishedUserAchievements_ =
        Social::GetUnpublishedUserAchievements().value_or(std::vector<FacebookAchievement>());
    // With nothing to post no answer would ever arrive, so the last step is called directly.
    if (unpublishedUserAchievements_.empty()) return OnPostUnpublishedUserAchievementsCompleted();

    // Reset before the first post, so that an answer is not counted on top of an earlier round.
    publishedUserAchievementCount_ = 0;
    for (const FacebookAchievement& achievement : unpublishedUserAchievements_) {
        Social::PostUserAchievement(achievement.id);
        Log::Info("Post unpublished achievement: {}", achievement.id);
    }
}

void AchievementPanelController::OnPostUserAchievementCompleted(bool success, const std::string& id) {
    // The event also reports posts made elsewhere in the game; with no round under way they are
    // ignored.
    if (unpublishedUserAchievements_.empty()) return;

    if (success) {
        // Recorded before the list is built, so the new row finds it completed.
        Social::AddPublishedUserAchievement(id);
        Log::Info("Successfully posting unpublished achievement: {}", id);
    } else {
        Log::Warning("Failed posting unpublished achievement: {}", id);
    }
    // Failures count as well, so one failed post does not keep the screen loading. With three
    // posts, two good answers and one bad make 3 and finish the round.
    if (++publishedUserAchievementCount_ == std::ssize(unpublishedUserAchievements_))
        OnPostUnpublishedUserAchievementsCompleted();
}

void AchievementPanelController::OnPostUnpublishedUserAchievementsCompleted() {
    // Emptying the list marks the round as over, and later answers are then ignored.
    unpublishedUserAchievements_.clear();
    achievementItemListController->Initialize(*AchievementManager::achievementDataList);
    loadingViewController->ChangeState(LoadingViewController::State::Succeeded);
    loadingViewController->Close();
}

void AchievementPanelController::OnListItemSelected(AchievementListItem& row) {
    achievementDetailsPanelController->UpdateDetails(row);
}

}  // namespace kova
