#pragma once

#include "engine/core/Reflection.h"

namespace kova {

struct PlatformId {
    static void Describe(TypeBuilder<PlatformId>& type);

    std::string platform;
    int id = 0;
};

struct AssetBundleId {
    static void Describe(TypeBuilder<AssetBundleId>& type);

    int id() const;  ///< On this platform; -1 when it has none.

    std::vector<PlatformId> platformIds;
    std::string name;  ///< The same that the bundle's file carries.
};

struct AssetBundleScenesInfo {
    static void Describe(TypeBuilder<AssetBundleScenesInfo>& type);

    std::string bundleName;
    std::vector<std::string> scenes;
};

struct AssetBundleVersionInfo {
    static void Describe(TypeBuilder<AssetBundleVersionInfo>& type);

    static std::optional<AssetBundleVersionInfo> FindIn(const std::vector<AssetBundleVersionInfo>& list,
                                                        std::string_view bundleName);

    std::string bundleName;
    int version = 0;
};

/// The bundles that this app knows of. The content compiler writes it.
struct CustomAssetBundleManifest {
    static void Describe(TypeBuilder<CustomAssetBundleManifest>& type);

    /// The lowest version of that bundle which this app can use.
    std::optional<AssetBundleVersionInfo> GetAssetBundleCompatibilityInfo(std::string_view bundleName) const {
        return AssetBundleVersionInfo::FindIn(assetBundleCompatibilityInfoList, bundleName);
    }

    std::vector<AssetBundleId> assetBundles;
    std::vector<AssetBundleVersionInfo> assetBundleCompatibilityInfoList;
    std::vector<AssetBundleScenesInfo> assetBundleScenesInfoList;
};

}  // namespace kova
