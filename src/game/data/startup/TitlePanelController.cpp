/*
 * Leaves the title when `StartGame` is called, for `CLOUD_SYNC` if cloud sync is enabled and for
 * `LEVEL_SELECTION` if not.
 */
#include "game/data/startup/TitlePanelController.h"

#include "game/data/cloud/GameDataCloudSyncManager.h"
#include "game/framework/ProjectConstants.h"
#include "game/framework/navigation/GameSceneManager.h"

namespace kova {

KOVA_TYPE(TitlePanelController, Component) { KOVA_METHODS(StartGame); }

void TitlePanelController::StartGame() {
    using namespace ProjectConstants::Scenes;
    GameSceneManager::GoToScene(GameDataCloudSyncManager::enableCloudSync() ? CLOUD_SYNC : LEVEL_SELECTION);
}

}  // namespace kova
