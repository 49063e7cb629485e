/*
 * Holds the player on a loading screen while the cloud's copy is fetched, then goes on to the
 * level selection. A record that is found goes to GameDataManager; a cloud that answers but holds
 * none leads straight to the local save; a failure stays on screen until CancelAndProceed is
 * called.
 */
#include "game/data/cloud/CloudSyncPanelController.h"

#include "game/data/cloud/GameDataCloudSyncManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/framework/ProjectConstants.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/framework/views/LoadingViewController.h"

namespace kova {

KOVA_TYPE(CloudSyncPanelController, Component) {
    KOVA_FIELDS(loadingViewController, initialDelay);
    KOVA_METHODS(CancelAndProceed);
}

Routine CloudSyncPanelController::Fetch() {
    loadingViewController->Show(LoadingViewController::State::Loading);
    // The delay starts counting only once the scene transition is over.
    co_await While(GameSceneManager::IsTransitioning);
    co_await Seconds(initialDelay);

    GameDataCloudSyncController& cloud = GameDataCloudSyncManager::controller();
    // Subscribed before the load starts, so that even an answer given during the call is received.
    cloud.GameDataLoadedEvent.Subscribe(this, &CloudSyncPanelController::OnGameDataLoaded);
    loadingViewController->Show(LoadingViewController::State::Loading);
    cloud.LoadGameData();
}

void CloudSyncPanelController::OnGameDataLoaded(bool result, const std::shared_ptr<IGameData>& record) {
    if (!result) return loadingViewController->ChangeState(LoadingViewController::State::Failed);

    loadingViewController->ChangeState(LoadingViewController::State::Succeeded);
    Log::Info("Cloud save data existed: {}", record ? "True" : "False");
    if (!record) return CancelAndProceed();

    GameDataManager::LoadGameData(std::dynamic_pointer_cast<GameData>(record));
    GameSceneManager::GoToScene(ProjectConstants::Scenes::LEVEL_SELECTION);
}

void CloudSyncPanelController::CancelAndProceed() {
    GameDataManager::Load();
    GameSceneManager::GoToScene(ProjectConstants::Scenes::LEVEL_SELECTION);
}

}  // namespace kova
