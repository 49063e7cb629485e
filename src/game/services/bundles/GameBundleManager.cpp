/*
 * Keeps the asset bundles of the app: it reads the manifest and version lists, loads cached or
 * shipped bundles, fetches the server's dataset and downloads more on request. Loaded bundles,
 * lookups and lists live in one app-wide Library that the static queries read, so they find little
 * before Initialize has filled it. Bundles are loaded through LoadBundle, which keeps one request
 * at a time, records the version that worked and raises the completed or failed event. The dataset
 * is held apart from the Library and tells what is on offer.
 */
#include "game/services/bundles/GameBundleManager.h"

#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "engine/io/Xml.h"
#include "game/data/design/LevelInfoManager.h"
#include "game/data/design/RankedMissionInfoManager.h"
#include "game/framework/DataSerializer.h"
#include "game/services/ApplicationInfo.h"
#include "game/services/GameServerAPI.h"
#include "game/services/OnlineSettings.h"

namespace kova {
namespace {

using VersionList = std::vector<AssetBundleVersionInfo>;

constexpr char kLocalBundleFolder[] = "bundle";
constexpr char kCachedListFile[] = "CachedBundleInfoList.xml";
constexpr char kLocalListResource[] = "LocalBundleInfoList";
constexpr char kManifestResource[] = "CustomAssetBundleManifest";

// The transparent std::less<> lets a string_view be looked up without making a string of it.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

// BuildLookups derives the scene and id lookups from the manifest, so they must be rebuilt when it
// changes. The cached list is written to the data folder, while the local list comes with the app.
struct Library {
    ByName<Asset<Bundle>> bundleLookup;
    ByName<std::string> sceneBundleLookup;
    ByName<int> bundleIdLookup;
    VersionList cachedBundleInfoList;
    VersionList localBundleInfoList;
    CustomAssetBundleManifest customAssetBundleManifest;
};

AppState<Library> library;

template <class T>
T Lookup(const ByName<T>& map, std::string_view name, T fallback = {}) {
    // An absent name gives the fallback: a null asset or an empty string, unless the caller names
    // another.
    const auto found = map.find(name);
    return found == map.end() ? fallback : found->second;
}

template <class T>
T LoadResource(std::string_view path) {
    const std::shared_ptr<T> record = DataSerializer::DeserializeXmlInResources<T>(path);
    if (!record) Log::Info("{0} not existed at: Resources/{0}", path);
    Log::Info("Loaded {}.", path);
    return record ? *record : T();
}

std::filesystem::path CachedListPath() { return Files::dataFolder() / kCachedListFile; }

void LoadCachedList() {
    if (!exists(CachedListPath()))
        return Log::Info("Not loaded CachedBundleInfoList, file not existed at {}", CachedListPath().string());

    const auto list = DataSerializer::DeserializeXmlFromFile<VersionList>(CachedListPath());
    library->cachedBundleInfoList = list ? *list : VersionList();
    Log::Info("Loaded CachedBundleInfoList.");
}

void BuildLookups() {
    // Cleared first, so that running Initialize again leaves no old names behind. A scene listed
    // under two bundles ends up with the later one.
    library->sceneBundleLookup.clear();
    for (const AssetBundleScenesInfo& info : library->customAssetBundleManifest.assetBundleScenesInfoList) {
        for (const std::string& scene : info.scenes) library->sceneBundleLookup[scene] = info.bundleName;
    }
    library->bundleIdLookup.clear();
    for (const AssetBundleId& bundle : library->customAssetBundleManifest.assetBundles)
        library->bundleIdLookup[bundle.name] = bundle.id();
}

std::optional<GameBundleInfo> DatasetEntry(std::string_view bundleName) {
    const auto& dataset = *GameBundleManager::downloadedGameBundleDataset;
    return dataset ? dataset->GetBundleInfo(bundleName) : std::nullopt;
}

std::optional<GameBundleDataset> ParseDataset(std::string_view text) {
    try {
        // Text that raises a DataError counts as no dataset, and the caller then reports the
        // failed download.
        return Json::Read<std::optional<GameBundleDataset>>(text);
    } catch (const DataError& error) {
        Log::Warning("Failed to read GameBundleDataset: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

KOVA_TYPE(GameBundleManager, Component) { KOVA_FIELDS(simulateDownloadFailure, downloadFailureRate); }

// Versions

std::optional<AssetBundleVersionInfo> GameBundleManager::GetCachedBundleInfo(std::string_view bundleName) {
    // Tells which version was last loaded, not that it is still in the cache. Bundles shipped with
    // the app are entered here as well, once loaded.
    return AssetBundleVersionInfo::FindIn(library->cachedBundleInfoList, bundleName);
}

std::optional<AssetBundleVersionInfo> GameBundleManager::GetLocalBundleVersionInfo(std::string_view bundleName) {
    return AssetBundleVersionInfo::FindIn(library->localBundleInfoList, bundleName);
}

int GameBundleManager::GetBundleId(std::string_view bundleName) {
    return Lookup(library->bundleIdLookup, bundleName, -1);
}

bool GameBundleManager::IsCached(std::string_view bundleName) {
    const auto cached = GetCachedBundleInfo(bundleName);
    // Without the lookup check, a name that the manifest lacks would be asked for under the id
    // "-1".
    return cached && library->bundleIdLookup.contains(bundleName) &&
           Bundle::IsCached(std::to_string(GetBundleId(bundleName)), cached->version);
}

bool GameBundleManager::IsCachedVersionOutdated(std::string_view bundleName) {
    const auto lowest = library->customAssetBundleManifest.GetAssetBundleCompatibilityInfo(bundleName);
    // IsCached must come before the comparison: it is true only if the list has an entry, which
    // makes it right to dereference the result.
    return lowest && IsCached(bundleName) && GetCachedBundleInfo(bundleName)->version < lowest->version;
}

bool GameBundleManager::HasCompatibleDownload(std::string_view bundleName) {
    const auto offered = DatasetEntry(bundleName);
    const auto lowest = library->customAssetBundleManifest.GetAssetBundleCompatibilityInfo(bundleName);
    // With a lowest usable version of 3, an offered 4 passes and a 2 does not. A bundle without a
    // compatibility entry never passes.
    return offered && lowest && offered->version >= lowest->version;
}

bool GameBundleManager::IsBundleCompatibleWithCurrentApp(const GameBundleInfo& bundleInfo) {
    // Compared number by number, so app version "1.10" satisfies a minimum of "1.9", which a
    // comparison as text would deny.
    return GameBundleUtility::CompareVersion(ApplicationInfo::version(), bundleInfo.min_app_version) >= 0;
}

std::optional<std::vector<GameBundleInfo>> GameBundleManager::GetDownloadableBundleInfo() {
    // No list means that no dataset has arrived yet; an empty list means that there is one, but
    // nothing in it to fetch.
    if (!*downloadedGameBundleDataset) return std::nullopt;
    std::vector<GameBundleInfo> bundles = (*downloadedGameBundleDataset)->bundleInfoList;
    std::erase_if(bundles,
                  [](const auto& bundle) { return !bundle.shouldDownload() || !bundle.hasCompatibleDownload(); });
    return bundles;
}

bool GameBundleManager::HasDownloadableBundleInfo() {
    const auto bundles = GetDownloadableBundleInfo();
    return bundles && !bundles->empty();
}

void GameBundleManager::AddCachedBundleInfo(std::string_view bundleName, int version) {
    VersionList& list = library->cachedBundleInfoList;
    // Updates a known bundle in place. FindIn stops at the first match, so a second entry with the
    // newer version would not be found.
    const auto known = std::ranges::find(list, bundleName, &AssetBundleVersionInfo::bundleName);
    if (known == list.end()) return list.push_back({std::string(bundleName), version});
    known->version = version;
}

void GameBundleManager::SaveCachedBundleInfoList() {
    // Without the list the cache is only not used: the bundles load from the app or the server again.
    try {
        Files::Write(CachedListPath(), Xml::Write(TypedOf(library->cachedBundleInfoList)));
        Log::Info("Saved CachedBundleInfoList.");
    } catch (const std::exception& error) {
        Log::Warning("The bundle cache cannot keep its list. {}", error.what());
    }
}

// Scenes

Asset<Bundle> GameBundleManager::GetSceneBundle(std::string_view sceneName) {
    // Null stands for two cases: the scene belongs to no bundle, or its bundle is not loaded.
    if (!library->sceneBundleLookup.contains(sceneName)) return nullptr;
    return Lookup(library->bundleLookup, Lookup(library->sceneBundleLookup, sceneName));
}

std::optional<GameBundleInfo> GameBundleManager::GetSceneBundleInfo(std::string_view sceneName) {
    if (!library->sceneBundleLookup.contains(sceneName)) return std::nullopt;
    return DatasetEntry(Lookup(library->sceneBundleLookup, sceneName));
}

bool GameBundleManager::IsSceneInAnyBundle(std::string_view sceneName) {
    return library->sceneBundleLookup.contains(sceneName);
}

std::string GameBundleManager::GetCurrentSceneName(LevelSceneType levelSceneType, int level) {
    switch (levelSceneType) {
        case LevelSceneType::StoryMission: return LevelInfoManager::GetLevelSceneName(level);
        case LevelSceneType::RankMission: return RankedMissionInfoManager::GetLevelSceneName(level);
    }
    return {};
}

LevelSceneLoadState GameBundleManager::GetLevelSceneLoadState(int level, LevelSceneType levelSceneType) {
    // A level built into the app needs no bundle, so this is settled before any bundle is looked
    // at.
    if ((levelSceneType == LevelSceneType::RankMission && RankedMissionInfoManager::IsLevelEnabledInBuild(level)) ||
        (levelSceneType == LevelSceneType::StoryMission && LevelInfoManager::IsLevelEnabledInBuild(level))) {
        return LevelSceneLoadState::EnabledInBuild;
    }
    const std::string scene = GetCurrentSceneName(levelSceneType, level);
    // Asked before whether it is loaded, because LoadCachedBundles passes over an outdated bundle,
    // which would otherwise be reported as merely not loaded.
    if (IsCachedVersionOutdated(Lookup(library->sceneBundleLookup, scene))) return LevelSceneLoadState::BundleOutdated;
    return IsSceneBundleLoaded(scene) ? LevelSceneLoadState::BundleLoaded : LevelSceneLoadState::BundleNotLoaded;
}

LevelSceneLoadInfo GameBundleManager::GetLevelSceneLoadInfo(int level, LevelSceneType levelSceneType) {
    return {GetLevelSceneLoadState(level, levelSceneType),
            GetSceneBundleInfo(GetCurrentSceneName(levelSceneType, level))};
}

// Loading

void GameBundleManager::OnCreate() { std::ignore = BecomePersistent(); }

// The order matters: the lookups come from the manifest, and LoadCachedBundles needs them and both
// version lists to choose what to load. The dataset comes last, so bundles already on the device
// don't wait for the server.
Routine GameBundleManager::Initialize() {
    isInitializing_ = true;
    library->customAssetBundleManifest = LoadResource<CustomAssetBundleManifest>(kManifestResource);
    LoadCachedList();
    library->localBundleInfoList = LoadResource<VersionList>(kLocalListResource);
    BuildLookups();

    co_await LoadCachedBundles();
    co_await DownloadGameBundleDataset();
    // Bundles or a dataset that fail to load end in an event, not in an early exit from here, so
    // this is reached after them too.
    isInitializing_ = false;
}

std::string GameBundleManager::GetStreamingAssetsUrl() { return "file://" + Resources::shippedFolder().string(); }

std::string GameBundleManager::GetLocalAssetBundleUrl(std::string_view assetBundleName) {
    return fmt::format("{}/{}/{}", GetStreamingAssetsUrl(), kLocalBundleFolder, assetBundleName);
}

Routine GameBundleManager::LoadCachedBundles() {
    // Walks a copy, because the routine is suspended inside the loop and the manifest could be
    // replaced in the meantime.
    for (const AssetBundleId& bundle : std::vector(library->customAssetBundleManifest.assetBundles)) {
        const auto local = GetLocalBundleVersionInfo(bundle.name);
        const auto cached = GetCachedBundleInfo(bundle.name);
        // The cached version must be strictly newer: local 2 and cached 3 give 3, while 3 and 3
        // give the local one. With neither, the version is 0.
        const bool prefersCached = cached && (!local || local->version < cached->version);
        const int version = prefersCached ? cached->version : local ? local->version : 0;
        const std::string id = std::to_string(GetBundleId(bundle.name));

        if (!Bundle::IsCached(id, version)) {
            // Also reached when the list names a newer version that has left the cache. The app's
            // own copy is loaded then, under its own version.
            if (!local) continue;
            Log::Info("Load local bundle: {}", GetLocalAssetBundleUrl(id));
            co_await LoadBundle(GetLocalAssetBundleUrl(id), local->version);
        } else if (IsCachedVersionOutdated(bundle.name)) {
            // It is not loaded, and no event tells of it.
            Log::Warning("Cached bundle outdated: {}, {}", bundle.name, version);
        } else {
            Log::Info("Version cached. Load cached bundle: {}", id);
            // Takes the bare id in place of a URL, the same id that the cache was just asked
            // about.
            co_await LoadBundle(id, version);
        }
    }
}

bool GameBundleManager::IsFailureSimulated() const {
    // The switch is tested first, so no random number is drawn while it is off.
    return simulateDownloadFailure && Random::Value() < downloadFailureRate;
}

Routine GameBundleManager::LoadBundle(std::string url, int version) {
    // A new load replaces the one under way, whoever started it.
    currentDownloadRequest_.Cancel();
    const BundleRequest request = currentDownloadRequest_ = BundleRequest::Get(url, version);
    co_await request;
    // Another load or StopBundleDownload took over during the wait. Leaving without an event keeps
    // listeners from taking this result for that of the newer request.
    if (currentDownloadRequest_ != request) co_return;

    // Done before the events, since a listener may start the next download from inside one, as the
    // download panel does.
    currentDownloadRequest_ = {};
    const bool isSimulated = request.error().empty() && IsFailureSimulated();
    // A request that came through can still fail to mount, and is then reported like any other
    // failure.
    const Asset<Bundle> bundle = request.error().empty() && !isSimulated ? request.Mount() : nullptr;
    if (!bundle) {
        Log::Warning("Failed to load bundle: {}", request.error());
        // A simulated failure has no error of its own in the request, so it passes for a lost
        // connection.
        lastBundleFailure_ = isSimulated ? BundleFailure::Unreachable : request.failure();
        co_return BundleDownloadFailedEvent();
    }
    UnloadBundle(bundle->name());
    library->bundleLookup[bundle->name()] = bundle;
    // Recorded and saved before the event, so that listeners who ask for the cached version get
    // the new one.
    AddCachedBundleInfo(bundle->name(), version);
    SaveCachedBundleInfoList();
    BundleDownloadCompletedEvent();
}

void GameBundleManager::UnloadBundle(std::string_view bundleName) {
    const auto loaded = library->bundleLookup.find(bundleName);
    if (loaded == library->bundleLookup.end()) return;

    Log::Info("Unload bundle: {}", bundleName);
    // Must come before the erase, which makes the iterator invalid and drops the lookup's hold on
    // the bundle.
    loaded->second->Unload();
    library->bundleLookup.erase(loaded);
}

void GameBundleManager::StartDownloadBundle(const GameBundleInfo& bundleInfo) {
    // The old bundle goes before the download begins, so if that fails, nothing is loaded under
    // this name.
    UnloadBundle(bundleInfo.name);
    StartDownloadBundle(GameServerAPI::GetAssetBunldeDownloadUrl(bundleInfo.id), bundleInfo.version);
}

void GameBundleManager::StartDownloadBundle(std::string url, int version) {
    // An earlier routine is not stopped here. LoadBundle cancels its request, and it ends at the
    // check after its wait.
    currentBundleDownloadRoutine_ = Start(LoadBundle(std::move(url), version));
}

void GameBundleManager::StopBundleDownload() {
    // The routine stops before its request is cancelled, so it cannot wake up and report a
    // failure. Stopping raises no event; the panel announces the cancellation itself.
    std::exchange(currentBundleDownloadRoutine_, {}).Stop();
    std::exchange(currentDownloadRequest_, {}).Cancel();
}

Routine GameBundleManager::DownloadGameBundleDataset() {
    const WebRequest request =
        WebRequest::Get(GameServerAPI::GameBundleDatasetUrl(), {.timeout = OnlineSettings::current->datasetTimeout});
    co_await request;
    // Whichever way the download fails, a dataset from an earlier one stays in use.
    if (!request.isOk() || IsFailureSimulated()) {
        Log::Warning("Failed to download GameBundleDataset: {}", request.error());
        co_return GameBundleDatasetDownloadFailedEvent();
    }

    std::optional<GameBundleDataset> dataset = ParseDataset(request.text());
    if (!dataset) co_return GameBundleDatasetDownloadFailedEvent();

    *downloadedGameBundleDataset = std::move(dataset);
    Log::Info("Downloaded GameBundleDataset.");
    // Comes after the dataset is stored, so listeners can ask at once what is downloadable.
    GameBundleDatasetDownloadCompletedEvent();
}

}  // namespace kova
