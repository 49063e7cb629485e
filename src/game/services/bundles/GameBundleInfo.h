#pragma once

#include "engine/core/Reflection.h"

namespace kova {

/// A bundle as the server offers it.
struct GameBundleInfo {
    static void Describe(TypeBuilder<GameBundleInfo>& type);

    bool isCached() const;      ///< This very version is.
    bool isOldVersion() const;  ///< Older than the one last loaded.
    bool isNewVersion() const;  ///< Newer than the one last loaded, or none ever was.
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

class GameBundleUtility {
public:
    /// -1, 0 or 1 for dotted numbers. Parts that are no number are dropped, and missing ones are 0.
    static int CompareVersion(std::string_view version1, std::string_view version2);
    static std::string BytesToString(std::int64_t byteCount);  ///< "1.5KB"
    static std::string TotalSizeOf(const std::vector<GameBundleInfo>& bundles);
};

}  // namespace kova
