#pragma once

#include "engine/net/Bundle.h"
#include "game/data/run/LevelSceneLoadInfo.h"
#include "game/framework/Singleton.h"
#include "game/services/bundles/CustomAssetBundleManifest.h"

namespace kova {

/// Loads the bundles that hold level scenes, from the app, the cache or the server. It outlives scenes.
class GameBundleManager : public Singleton<GameBundleManager> {
public:
    static void Describe(TypeBuilder<GameBundleManager>& type);

    /// None until a download succeeds.
    static inline AppState<std::optional<GameBundleDataset>> downloadedGameBundleDataset;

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

    static Asset<Bundle> GetSceneBundle(std::string_view sceneName);  ///< None unless it is loaded.
    static bool IsSceneBundleLoaded(std::string_view sceneName) { return bool(GetSceneBundle(sceneName)); }
    static std::optional<GameBundleInfo> GetSceneBundleInfo(std::string_view sceneName);  ///< From the dataset.
    /// Whether one of this app's bundles holds the scene, whether or not it is loaded or on offer now.
    static bool IsSceneInAnyBundle(std::string_view sceneName);
    static void UnloadBundle(std::string_view bundleName);

    static std::string GetStreamingAssetsUrl();
    static std::string GetLocalAssetBundleUrl(std::string_view assetBundleName);
    static void AddCachedBundleInfo(std::string_view bundleName, int version);
    static void SaveCachedBundleInfoList();

    static std::string GetCurrentSceneName(LevelSceneType levelSceneType, int level);
    static LevelSceneLoadState GetLevelSceneLoadState(int level, LevelSceneType levelSceneType);
    static LevelSceneLoadInfo GetLevelSceneLoadInfo(int level, LevelSceneType levelSceneType);

    bool isInitializing() const { return isInitializing_; }
    float currentDownloadProgress() const { return currentDownloadRequest_.progress(); }
    /// Why the last bundle that failed to load did, for the message that tells the player.
    BundleFailure lastBundleFailure() const { return lastBundleFailure_; }
    Routine DownloadGameBundleDataset();

    /// There is one download at a time: a new one abandons the last. Stopping raises no event.
    void StartDownloadBundle(const GameBundleInfo& bundleInfo);
    void StartDownloadBundle(std::string url, int version);
    void StopBundleDownload();

    void OnCreate() override;
    void OnFirstFrame() override { Start(Initialize()); }

private:
    Routine Initialize();
    Routine LoadCachedBundles();
    Routine LoadBundle(std::string url, int version);
    bool IsFailureSimulated() const;

    BundleRequest currentDownloadRequest_;
    bool isInitializing_ = false;
    BundleFailure lastBundleFailure_ = BundleFailure::None;
    RoutineHandle currentBundleDownloadRoutine_;
};

}  // namespace kova
