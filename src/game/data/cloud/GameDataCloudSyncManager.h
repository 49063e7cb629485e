#pragma once

#include "game/data/cloud/GameDataCloudSyncController.h"
#include "game/framework/Singleton.h"

namespace kova {

/// Pushes every save to the cloud, if the player has asked for that. It outlives scenes.
class GameDataCloudSyncManager : public Singleton<GameDataCloudSyncManager> {
public:
    static GameDataCloudSyncController& controller() { return *controller_; }
    static bool enableCloudSync();

    void OnGameDataSaved();
    void StopPushingSaves();

    void OnCreate() override;

private:
    static inline AppState<GooglePlayGameDataCloudSyncController> controller_;
};

}  // namespace kova
