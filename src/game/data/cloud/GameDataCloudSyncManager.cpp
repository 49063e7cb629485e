/*
 * Passes the save on to the cloud after each local attempt to save, successful or not, until
 * StopPushingSaves is called. The instance that becomes persistent subscribes to both outcomes and
 * starts the controller.
 */
#include "game/data/cloud/GameDataCloudSyncManager.h"

#include "game/data/save/GameDataManager.h"
#include "game/framework/settings/GameSettings.h"

namespace kova {

KOVA_PLAIN_TYPE(GameDataCloudSyncManager, Component);

bool GameDataCloudSyncManager::enableCloudSync() {
    return GameSettingsManager::Get<bool>(GameSettings::Field::EnableCloudSync);
}

void GameDataCloudSyncManager::OnCreate() {
    if (!BecomePersistent()) return;

    // When the disk refuses a save, the cloud is the one place left for the player's progress.
    GameDataManager::GameDataSavedEvent->Subscribe(this, &GameDataCloudSyncManager::OnGameDataSaved);
    GameDataManager::GameDataSaveFailedEvent->Subscribe(this, &GameDataCloudSyncManager::OnGameDataSaved);
    controller().Init();
}

void GameDataCloudSyncManager::StopPushingSaves() {
    GameDataManager::GameDataSavedEvent->UnsubscribeAll(this);
    GameDataManager::GameDataSaveFailedEvent->UnsubscribeAll(this);
}

void GameDataCloudSyncManager::OnGameDataSaved() {
    // The setting is read at every save, so a change takes effect at the next one without
    // subscribing anew.
    if (!enableCloudSync() || !GameDataManager::IsGameDataLoaded()) return;

    Log::Info("Save game data to cloud.");
    controller().SaveGameData(GameDataManager::sharedGameData());
}

}  // namespace kova
