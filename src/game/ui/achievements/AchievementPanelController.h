#pragma once

#include "game/services/social/FacebookGameServicesManager.h"

namespace kova {

class AchievementDetailsPanelController;
class AchievementItemListController;
class AchievementListItem;
class FacebookLoginPanelController;
class LoadingViewController;

/// The achievements screen. It goes by the social network's record, so it first posts whatever that lacks.
class AchievementPanelController : public Component {
public:
    static void Describe(TypeBuilder<AchievementPanelController>& type);

    Ref<FacebookLoginPanelController> facebookLoginPanelController;
    Ref<AchievementItemListController> achievementItemListController;
    Ref<AchievementDetailsPanelController> achievementDetailsPanelController;
    Ref<LoadingViewController> loadingViewController;

    void GetUserAchievements();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDeactivated() override;

private:
    void OnFacebookLoginCompleted();
    void OnGetUserAchievementsCompleted(const FacebookGameServicesManager::Achievements& userAchievements);
    void PostUnpublishedUserAchievements();
    void OnPostUserAchievementCompleted(bool success, const std::string& id);
    void OnPostUnpublishedUserAchievementsCompleted();
    void OnListItemSelected(AchievementListItem& row);

    std::vector<FacebookAchievement> unpublishedUserAchievements_;  ///< Empty unless answers are due.
    int publishedUserAchievementCount_ = 0;                         ///< Answers, good or bad.
};

}  // namespace kova
