#pragma once

#include "game/data/run/LevelSceneLoadInfo.h"
#include "game/framework/Singleton.h"

namespace kova {

/// Loads the bundles that hold level scenes, from the app, the cache or the server. It outlives scenes.
class GameBundleManager : public Singleton<GameBundleManager> {
public:
    static void Describe(TypeBuilder<GameBundleManager>& type);

    Event<> GameBundleDatasetDownloadCompletedEvent;
    Event<> GameBundleDatasetDownloadFailedEvent;
    Event<> BundleDownloadCompletedEvent;
    Event<> BundleDownloadFailedEvent;

    bool simulateDownloadFailure = false;
    float downloadFailureRate = 0.7f;

    static std::optional<AssetBundleVersionInfo> GetCachedBundleInfo(std::string_view bundleName);
    static std::optional<AssetBundleVersionInfo> GetLocalBundleVersionInfo(std::string_view bundleName);
    static int GetBundleId(std::string_view bundleName);  ///< -1 for an unknown one.
    static bool IsCached(std::string_view bundleName);
    static bool IsCachedVersionOutdated(std::string_view bundleName);
    static bool HasCompatibleDownload(std::string_view bundleName);
    static bool IsBundleCompatibleWithCurrentApp(const GameBundleInfo& bundleInfo);
    static std::optional<std::vector<GameBundleInfo>> GetDownloadableBundleInfo();  ///< None without a dataset.
    static bool HasDownloadableBundleInfo();
    static bool IsSceneBundleLoaded(std::string_view sceneName);
    static void UnloadBundle(std::string_view bundleName);

    static std::string GetCurrentSceneName(LevelSceneType levelSceneType, int level);
    static LevelSceneLoadState GetLevelSceneLoadState(int level, LevelSceneType levelSceneType);
    static LevelSceneLoadInfo GetLevelSceneLoadInfo(int level, LevelSceneType levelSceneType);

    bool isInitializing() const { return isInitializing_; }
    float currentDownloadProgress() const;
    Routine DownloadGameBundleDataset();
    void StartDownloadBundle(const GameBundleInfo& bundleInfo);
    void StartDownloadBundle(std::string url, int version);
    void StopBundleDownload();

    void OnCreate() override;

private:
    bool isInitializing_ = false;
    RoutineHandle currentBundleDownloadRoutine_;
};

}  // namespace kova
