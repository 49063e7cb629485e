#pragma once

#include "engine/net/HttpTransport.h"

namespace kova {

/// Every address on the game's servers. The hosts come from `OnlineSettings`.
class GameServerAPI {
public:
    static constexpr bool TestBundleHost = false;
    static constexpr bool TestNewsHost = false;
    static constexpr bool TestImageHost = false;

    static std::string BundleHost();
    static std::string NewsHost();
    static std::string ImageHost();
    /// A query that differs every millisecond, so that no cache on the way answers.
    static std::string DummyUrlParam();

    static std::string GameBundleDatasetUrl();
    static std::string GetAssetBunldeDownloadUrl(int bundleId);
    static std::string GetNewsDataUrl() { return NewsHost(); }
    static std::string GetPosterImageUrl() { return ImageHost(); }
    static std::string GetPosterAdInfoListUrl();
    static std::string GetPopUpMessageInfoUrl();
    static std::string PostScoreUrl();
    static std::string GetScoresUrl();
    static std::string GetArenaScoresUrlFormat();
    static std::string PostArenaScoreUrlFormat();

    static WebForm EmptyForm() { return {{"Dummy", ""}}; }
    static WebForm ScriptForm(const std::string& key) { return {{"serverKey", key}, {"systemType", "Android"}}; }
};

}  // namespace kova
