#pragma once

#include "game/ui/hub/GameModesPanelController.h"

namespace kova {

class RankedMissionCharacterSelectionPanelController;
class RankedMissionListController;
class RankedMissionRankingController;
class RankedMissionRewardPanelController;
struct RankedMissionLevelInfo;
struct RankedMissionsByRanking;

/// The ranked missions' view in the hub: a rank, its ten missions, and for the one tapped its characters, its rewards
/// and, once its scene is at hand, Go.
class RankedMissionPanelController : public GameModeViewController {
public:
    static void Describe(TypeBuilder<RankedMissionPanelController>& type);

    Ref<RankedMissionCharacterSelectionPanelController> rankedMissionCharacterSelectionPanelController;
    Ref<RankedMissionListController> rankedMissionListController;
    Ref<RankedMissionRewardPanelController> rankedMissionRewardPanelController;
    Ref<RankedMissionRankingController> rankedMissionRankingController;
    Ref<Button> goButton;
    bool clearRecords = false;  ///< For testing: every ranked record is erased each time the view opens.

    int selectedLevel() const { return selectedLevel_; }
    int selectedRank() const { return selectedRank_; }
    int sceneIndexLevel() const { return sceneIndexLevel_; }

    void RankingCheck();
    void StartLevel();

    void OnActivated() override;
    void OnDeactivated() override;
    void OnTornDown() override;

private:
    void ActivateView() override;
    void OnRankSelected(int rank);
    void OnLevelSelected(int level, int rank);
    void ProcessLevelSceneLoad();
    void OnLevelSceneReadyToLoad();
    void StopListeningToLoads();

    RankedMissionLevelInfo* currentWorldLevelInfo_ = nullptr;  ///< Lives as long as the app.
    std::shared_ptr<RankedMissionsByRanking> currentMissionsByRankingInfo_;
    int selectedLevel_ = 0;
    int selectedRank_ = 0;
    int sceneIndexLevel_ = 0;
};

}  // namespace kova
