#pragma once

#include "game/services/bundles/GameBundleInfo.h"

namespace kova {

enum class LevelSceneType { StoryMission, RankMission };

enum class LevelSceneLoadState {
    EnabledInBuild,  ///< The scene is inside the app.
    BundleLoaded,
    BundleNotLoaded,
    BundleOutdated,
};

/// Whether a level's scene is at hand, and where to get it if not.
struct LevelSceneLoadInfo {
    bool isPlayable() const {
        return state == LevelSceneLoadState::EnabledInBuild || state == LevelSceneLoadState::BundleLoaded;
    }
    bool hasDownload() const { return downloadedBundleInfo && downloadedBundleInfo->shouldDownload(); }
    bool shouldDownloadSceneBundle() const {
        return state != LevelSceneLoadState::EnabledInBuild && (!isPlayable() || hasDownload());
    }

    LevelSceneLoadState state = LevelSceneLoadState::EnabledInBuild;
    std::optional<GameBundleInfo> downloadedBundleInfo;  ///< The server's entry for the scene's bundle.
};

}  // namespace kova
