// The two leaderboards. Each has the player sign in, posts the player's score, and then lists everybody's.
#pragma once

#include "game/framework/views/UIViewController.h"
#include "game/services/social/FacebookGameServicesManager.h"

namespace kova {

class FacebookLoginPanelController;
class LoadingViewController;
class RankingDetailsPanelController;
class RankingItemListController;

/// The player and friends, by the sum of their level scores.
class RankingPanelController : public Component {
public:
    static void Describe(TypeBuilder<RankingPanelController>& type);

    Ref<FacebookLoginPanelController> facebookLoginPanelController;
    Ref<LoadingViewController> loadingViewController;
    Ref<RankingItemListController> rankingItemListController;
    Ref<RankingDetailsPanelController> rankingDetailsPanelController;

    void SelectCurrentUserScore();  ///< And scrolls to it.

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDeactivated() override;

private:
    void OnLoginCompleted();
    void PostScore();
    void GetScores();
    void OnGetScoresCompleted(const FacebookGameServicesManager::Scores& rows);

    std::shared_ptr<ScoreInfo> currentUserScoreInfo_;
};

/// The best scores of one arena. It posts once and fetches until that has worked, however often it is opened.
class ArenaRankingPanelController : public UIViewController {
public:
    static void Describe(TypeBuilder<ArenaRankingPanelController>& type);

    Ref<FacebookLoginPanelController> facebookLoginPanelController;
    Ref<LoadingViewController> loadingViewController;
    Ref<RankingItemListController> rankingItemListController;

    ArenaId arenaId = ArenaId::HexZone;  ///< Set it before showing the view.
    bool isScorePosted = false;
    bool isGetScoresCompleted = false;

    using UIViewController::Initialize;
    void Initialize(ArenaId arenaId) { this->arenaId = arenaId; }
    void SelectCurrentUserScore();

    void OnCreate() override;
    void OnDeactivated() override;

protected:
    void ActivateView() override;

private:
    void OnLoginCompleted();
    void PostOrGetScores();
    void OnPostScoreCompleted();
    void GetScores();
    void OnGetScoresCompleted(const FacebookGameServicesManager::Scores& rows);

    std::shared_ptr<ScoreInfo> currentUserScoreInfo_;
};

}  // namespace kova
