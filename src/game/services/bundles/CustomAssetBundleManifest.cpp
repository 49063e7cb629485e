/*
 * Lists the fields of the manifest's records for reflection, and finds entries by platform or by
 * bundle name.
 */
#include "game/services/bundles/CustomAssetBundleManifest.h"

#include "game/services/ApplicationInfo.h"

namespace kova {

KOVA_TYPE(PlatformId) { KOVA_FIELDS(platform, id); }
KOVA_TYPE(AssetBundleId) { KOVA_FIELDS(platformIds, name); }
KOVA_TYPE(AssetBundleScenesInfo) { KOVA_FIELDS(bundleName, scenes); }
KOVA_TYPE(AssetBundleVersionInfo) { KOVA_FIELDS(bundleName, version); }

KOVA_TYPE(CustomAssetBundleManifest) {
    KOVA_FIELDS(assetBundles, assetBundleCompatibilityInfoList, assetBundleScenesInfoList);
}

int AssetBundleId::id() const {
    const auto found = std::ranges::find(platformIds, ApplicationInfo::CurrentPlatform, &PlatformId::platform);
    return found == platformIds.end() ? -1 : found->id;
}

std::optional<AssetBundleVersionInfo> AssetBundleVersionInfo::FindIn(const std::vector<AssetBundleVersionInfo>& list,
                                                                     std::string_view bundleName) {
    // The first match counts, so a second entry of the same name would go unseen. The caller gets
    // a copy, and changing that leaves the list as it was.
    const auto found = std::ranges::find(list, bundleName, &AssetBundleVersionInfo::bundleName);
    return found == list.end() ? std::nullopt : std::optional(*found);
}

}  // namespace kova
