#pragma once

#include "engine/core/Reflection.h"

namespace kova {

/// A bundle as the server offers it.
struct GameBundleInfo {
    static void Describe(TypeBuilder<GameBundleInfo>& type);

    bool isCached() const;
    bool isOldVersion() const;
    bool isNewVersion() const;
    bool isCompatibleWithCurrentApp() const;
    bool isCachedVersionOutdated() const;
    bool hasCompatibleDownload() const;
    bool shouldDownload() const;
    std::string formattedSize() const;

    int id = 0;
    std::string name;
    int version = 0;
    std::string min_app_version;
    std::string title;
    std::string description;
    std::string whats_new;
    std::int64_t size = 0;  ///< Bytes.
};

struct GameBundleDataset {
    static void Describe(TypeBuilder<GameBundleDataset>& type);

    std::optional<GameBundleInfo> GetBundleInfo(std::string_view bundleName) const;

    std::string version;  ///< Of the latest app.
    std::vector<GameBundleInfo> bundleInfoList;
};

struct AssetBundleVersionInfo {
    static void Describe(TypeBuilder<AssetBundleVersionInfo>& type);

    std::string bundleName;
    int version = 0;
};

}  // namespace kova
