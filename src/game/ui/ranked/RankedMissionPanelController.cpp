/*
 * Ties the rank chooser, the mission list, the character and reward panels and the Go button into
 * one flow. A chosen rank fills the list, a tapped mission fills the two panels and asks for its
 * scene, and Go lights up when that scene is reported ready. StartLevel then records the choice
 * and changes scene. The subscriptions to the scene loader and the download panel last only while
 * the view is active.
 */
#include "game/ui/ranked/RankedMissionPanelController.h"

#include "game/data/design/RankedMissionInfoManager.h"
#include "game/data/run/LevelSceneLoadController.h"
#include "game/data/save/GameDataManager.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/services/bundles/AssetBundleDownloadPanelController.h"
#include "game/ui/ranked/RankedMissionChoosers.h"
#include "game/ui/ranked/RankedMissionList.h"

namespace kova {

KOVA_TYPE(RankedMissionPanelController, GameModeViewController) {
    KOVA_FIELDS(rankedMissionCharacterSelectionPanelController, rankedMissionListController,
                rankedMissionRewardPanelController, rankedMissionRankingController, goButton, clearRecords);
    KOVA_METHODS(StartLevel);
}

void RankedMissionPanelController::OnActivated() {
    // Without a loader there is nothing to wait for, and ProcessLevelSceneLoad treats the scene as
    // ready.
    if (const auto loader = LevelSceneLoadController::instance())
        loader->LevelSceneReadyToLoadEvent.Subscribe(this, &RankedMissionPanelController::OnLevelSceneReadyToLoad);
    if (const auto downloads = AssetBundleDownloadPanelController::instance()) {
        downloads->AllDownloadCompletedEvent.Subscribe(
            this, [this] { rankedMissionListController->RefreshListItemsDownloadState(); });
    }
    RankingCheck();
    rankedMissionListController->LevelSelectedEvent.Subscribe(this, &RankedMissionPanelController::OnLevelSelected);
    goButton->SetInteractable(false);
}

void RankedMissionPanelController::OnDeactivated() {
    StopListeningToLoads();
    rankedMissionListController->LevelSelectedEvent.UnsubscribeAll(this);
}

void RankedMissionPanelController::OnTornDown() { StopListeningToLoads(); }

// Called on both deactivation and teardown. Either object may be absent by then, so each is looked
// up again and tested.
void RankedMissionPanelController::StopListeningToLoads() {
    if (const auto loader = LevelSceneLoadController::instance())
        loader->LevelSceneReadyToLoadEvent.UnsubscribeAll(this);
    if (const auto downloads = AssetBundleDownloadPanelController::instance())
        downloads->AllDownloadCompletedEvent.UnsubscribeAll(this);
}

void RankedMissionPanelController::RankingCheck() {
    GameData& save = *GameDataManager::gameData();
    save.SetHighestRankAchieved(save.GetHighestRankAchieved());
}

void RankedMissionPanelController::ActivateView() {
    // Comes before the ranks are set up, since the rows read the records as they are built.
    if (clearRecords) GameDataManager::gameData()->ClearAllRankedMissionRecords();
    GameModeViewController::ActivateView();

    // The view can open more than once; dropping the old subscription keeps a rank choice from
    // being handled twice. Subscribing has to come before Initialize below, which already raises
    // the event for the starting rank.
    rankedMissionRankingController->RankSelectedEvent.UnsubscribeAll(this);
    rankedMissionRankingController->RankSelectedEvent.Subscribe(this, &RankedMissionPanelController::OnRankSelected);
    // Set on the first opening only, so later ones keep the rank and the list as the player left
    // them.
    if (currentWorldLevelInfo_) return;

    currentWorldLevelInfo_ = &RankedMissionInfoManager::GetWorldLevelInfo();
    rankedMissionRankingController->Initialize(*currentWorldLevelInfo_);
}

void RankedMissionPanelController::OnRankSelected(int rank) {
    selectedRank_ = rank;
    // The list is rebuilt only for a different rank. Where there is just one, the arrows come back
    // to rank 1 and its rows stay.
    if (!currentMissionsByRankingInfo_ || currentMissionsByRankingInfo_->missionRank != rank) {
        currentMissionsByRankingInfo_ = RankedMissionInfoManager::GetMissionsByRanking(rank);
        if (currentMissionsByRankingInfo_)
            rankedMissionListController->GenerateLevelList(*currentMissionsByRankingInfo_);
    }
    goButton->SetInteractable(false);
}

// Takes the number before the rank, as LevelSelectedEvent sends them, while the lookups below want
// the rank first.
void RankedMissionPanelController::OnLevelSelected(int level, int rank) {
    selectedLevel_ = level;
    selectedRank_ = rank;
    // Set before the load is requested, because ProcessLevelSceneLoad reads it, and so does
    // StartLevel later.
    sceneIndexLevel_ = RankedMissionInfoManager::GetActualSelectedLevel(rank, level);
    const auto mission = RankedMissionInfoManager::GetMissionInfo(rank, level);
    rankedMissionCharacterSelectionPanelController->Initialize(mission);
    rankedMissionRewardPanelController->Initialize(mission);
    // Another mission's scene may have been ready; this one's has yet to be.
    goButton->SetInteractable(false);
    // Must come after Go is switched off: without a loader this switches it on at once, and the
    // reverse order would leave it off for good.
    ProcessLevelSceneLoad();
}

void RankedMissionPanelController::ProcessLevelSceneLoad() {
    const Ref<LevelSceneLoadController> loader = LevelSceneLoadController::instance();
    loader ? loader->ProcessLevelSceneLoad(sceneIndexLevel_, LevelSceneType::RankMission) : OnLevelSceneReadyToLoad();
}

void RankedMissionPanelController::OnLevelSceneReadyToLoad() { goButton->SetInteractable(true); }

void RankedMissionPanelController::StartLevel() {
    // A second tap while the scene changes would be dropped by the scene manager, but not by the mission choice.
    if (GameSceneManager::IsTransitioning()) return;

    Log::Info("sceneIndex = {}", sceneIndexLevel_);
    const std::string scene = RankedMissionInfoManager::GetLevelSceneName(sceneIndexLevel_);
    // A level without a scene name ends here, before the mission choice is written.
    if (scene.empty()) return;

    // Written before the scene change is requested, so the choice is in place when the new scene
    // starts.
    RankedMissionInfoManager::SetLevelInfo(selectedRank_, selectedLevel_);
    GameSceneManager::GoToScene(scene);
}

}  // namespace kova
