/*
 * Builds server addresses as text from the hosts in the current `OnlineSettings`, read anew at
 * each call, and sends nothing itself. An optional host or folder that is empty falls back to the
 * game server. The `Test...Host` constants pick between the test and the live setting at compile
 * time.
 */
#include "game/services/GameServerAPI.h"

#include <chrono>

#include "game/services/ApplicationInfo.h"
#include "game/services/OnlineSettings.h"

namespace kova {
namespace {

const OnlineSettings& Settings() { return *OnlineSettings::current; }

std::string OnGameServer(const char* path) { return Settings().gameServer + path; }

// `path` is joined only to the game server. A given address comes back unchanged, so a folder
// setting has to bring its own path and closing slash.
std::string OrGameServer(const std::string& address, const char* path = "") {
    return address.empty() ? OnGameServer(path) : address;
}

}  // namespace

std::string GameServerAPI::BundleHost() {
    return TestBundleHost ? OrGameServer(Settings().testBundleHost) : Settings().gameServer;
}

std::string GameServerAPI::NewsHost() {
    return OrGameServer(TestNewsHost ? Settings().testNewsFolder : Settings().newsFolder, "/News/");
}

std::string GameServerAPI::ImageHost() {
    return OrGameServer(TestImageHost ? Settings().testImageFolder : Settings().imageFolder, "/Marisel/");
}

// The steady clock counts from no fixed date, so the number is no timestamp. The cast keeps 32
// bits: it can be negative, and repeats after about 49.7 days.
std::string GameServerAPI::DummyUrlParam() {
    using namespace std::chrono;
    return fmt::format("?p={}", std::int32_t(floor<milliseconds>(steady_clock::now().time_since_epoch()).count()));
}

std::string GameServerAPI::GameBundleDatasetUrl() {
    return fmt::format("{}/cache/{}{}", BundleHost(), ApplicationInfo::CurrentPlatform, DummyUrlParam());
}

// Has no changing query, unlike the dataset's address, so a cache may keep a bundle under its id.
std::string GameServerAPI::GetAssetBunldeDownloadUrl(int bundleId) {
    return fmt::format("{}/cache/bundle/{}", BundleHost(), bundleId);
}

std::string GameServerAPI::GetPosterAdInfoListUrl() { return OnGameServer("/ads_list") + DummyUrlParam(); }

std::string GameServerAPI::GetPopUpMessageInfoUrl() {
    return OrGameServer(Settings().cloudStorageHost) + "/tvk-labs-content/Vorek-Tavro/notifications/notification" +
           DummyUrlParam();
}

std::string GameServerAPI::PostScoreUrl() { return OnGameServer("/api/1.0/leaderboard/postScores"); }

std::string GameServerAPI::GetScoresUrl() { return OnGameServer("/api/1.0/leaderboard/getScoresFriends"); }

// A format, not an address: the caller still has to fill in the user, then the arena.
std::string GameServerAPI::GetArenaScoresUrlFormat() {
    return OnGameServer("/api/1.0/arena/getTopScores?user_id={0}&arena_id={1}");
}

std::string GameServerAPI::PostArenaScoreUrlFormat() {
    return OnGameServer(
        "/api/1.0/arena/postScores?user_id={0}&user_name={1}&character_id={2}&arena_id={3}&player_level={4}&score={5}");
}

}  // namespace kova
