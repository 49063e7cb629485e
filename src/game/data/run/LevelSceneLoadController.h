#pragma once

#include "game/data/run/LevelSceneLoadInfo.h"
#include "game/framework/Singleton.h"

namespace kova {

class AssetBundleDownloadPanelController;

/// Makes sure that a level's scene is at hand before anyone goes there, offering a download if need be.
/// It outlives scenes. Levels get their download panel from it; a menu that starts levels must hold its own.
class LevelSceneLoadController : public Singleton<LevelSceneLoadController> {
public:
    static void Describe(TypeBuilder<LevelSceneLoadController>& type);

    /// Whoever asked changes the scene in this event's handler.
    Event<> LevelSceneReadyToLoadEvent;

    Ref<SceneObject> assetBundleDownloadPanelControllerTemplate;
    // Texts, or their keys in the localisation table. {0} is the size of the download.
    std::string promptManageBundleMessage;
    std::string promptDownloadBundleMessageFormat;
    std::string promptDownloadNewUpdateMessageFormat;

    /// Raises the event at once, after a download, after an optional update was declined, or never.
    void ProcessLevelSceneLoad(int level, LevelSceneType levelSceneType);

    void OnCreate() override;

private:
    void OnSceneLoaded();
    void PromptForDownload();
    void OnAssetBundleDownloadAccepted();
    void OnAssetBundleDownloadPanelClosed();
    void StopListeningToPanel();

    LevelSceneLoadInfo levelSceneLoadInfo_;
    bool unableToLoadSceneOrDownloadBundle_ = false;
};

}  // namespace kova
