/*
 * Decides whether a bundle that the server offers is worth downloading, and puts versions and
 * sizes into comparable or readable form. The questions about a bundle go to GameBundleManager,
 * which knows the cached list, the manifest and the dataset; shouldDownload combines the answers.
 */
#include "game/services/bundles/GameBundleInfo.h"

#include "engine/core/Text.h"
#include "game/services/bundles/GameBundleManager.h"

namespace kova {
namespace {

std::vector<int> NumbersOf(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string& part : Split(version, '.')) {
        // A dropped part leaves no gap, so later ones move up: "1.x.3" becomes {1, 3}.
        if (const std::optional<int> number = ParseInt(part)) numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

KOVA_TYPE(GameBundleInfo) { KOVA_FIELDS(id, name, version, min_app_version, title, description, whats_new, size); }
KOVA_TYPE(GameBundleDataset) { KOVA_FIELDS(version, bundleInfoList); }

bool GameBundleInfo::isCached() const {
    // The list entry alone is not enough, as it may be for another version or its file may have
    // left the cache.
    return GameBundleManager::GetCachedBundleInfo(name) && Bundle::IsCached(std::to_string(id), version);
}

bool GameBundleInfo::isOldVersion() const {
    const auto cached = GameBundleManager::GetCachedBundleInfo(name);
    return cached && version < cached->version;
}

bool GameBundleInfo::isNewVersion() const {
    const auto cached = GameBundleManager::GetCachedBundleInfo(name);
    return !cached || cached->version < version;
}

bool GameBundleInfo::isCompatibleWithCurrentApp() const {
    return GameBundleManager::IsBundleCompatibleWithCurrentApp(*this);
}

bool GameBundleInfo::isCachedVersionOutdated() const { return GameBundleManager::IsCachedVersionOutdated(name); }

bool GameBundleInfo::hasCompatibleDownload() const { return GameBundleManager::HasCompatibleDownload(name); }

bool GameBundleInfo::shouldDownload() const {
    if (!isCompatibleWithCurrentApp()) return false;
    // Keeps a newer bundle that is still there: with 5 cached and 3 offered, nothing is fetched,
    // though version 3 itself is not cached.
    if (isOldVersion() && GameBundleManager::IsCached(name)) return false;
    return !isCached() || isCachedVersionOutdated();
}

std::string GameBundleInfo::formattedSize() const { return GameBundleUtility::BytesToString(size); }

std::optional<GameBundleInfo> GameBundleDataset::GetBundleInfo(std::string_view bundleName) const {
    const auto found = std::ranges::find(bundleInfoList, bundleName, &GameBundleInfo::name);
    return found == bundleInfoList.end() ? std::nullopt : std::optional(*found);
}

int GameBundleUtility::CompareVersion(std::string_view version1, std::string_view version2) {
    std::vector<int> first = NumbersOf(version1);
    std::vector<int> second = NumbersOf(version2);
    // The shorter one is filled up with zeros, so "1.2" against "1.2.1" compares {1, 2, 0} with
    // {1, 2, 1} and gives -1.
    first.resize(std::max(first.size(), second.size()));
    second.resize(first.size());
    return (first > second) - (first < second);
}

std::string GameBundleUtility::BytesToString(std::int64_t byteCount) {
    static constexpr std::array kUnits{"B", "KB", "MB", "GB", "TB", "PB", "EB"};

    double amount = double(byteCount);
    std::size_t unit = 0;
    // 1536 is divided once and gives 1.5 with "KB". The largest 64-bit amount is about 8 EB, so
    // the index stays within the table.
    for (; std::abs(amount) >= 1024; amount /= 1024) ++unit;
    return fmt::format("{:g}{}", std::nearbyint(amount * 10) / 10, kUnits.at(unit));
}

std::string GameBundleUtility::TotalSizeOf(const std::vector<GameBundleInfo>& bundles) {
    // Unsigned, because the sizes come from outside and may add up to anything.
    std::uint64_t total = 0;
    for (const GameBundleInfo& bundle : bundles) total += bundle.size;
    // A total beyond the signed range turns negative here, which BytesToString can take because it
    // picks the unit by magnitude.
    return BytesToString(std::int64_t(total));
}

}  // namespace kova
