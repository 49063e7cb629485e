// The leaderboards, which live on the game's own server under the player's social identity.
#include <set>

#include "engine/core/Text.h"
#include "game/framework/web/WebUtility.h"
#include "game/services/GameServerAPI.h"
#include "game/services/ServerReplies.h"
#include "game/services/social/FacebookGameServicesManager.h"
#include "providers/social/SocialService.h"

namespace kova {
namespace {

using Manager = FacebookGameServicesManager;
using Rows = Manager::Scores::value_type;

// Missing or unreadable numbers become 0, so one bad field does not cost the whole row.
int NumberOf(const Value& value) { return ParseInt(TextOf(value)).value_or(0); }

std::string Escaped(std::string_view text) { return DownloadHelper::EscapeURL(text); }

// Ranks are worked out here from the scores. Scores 50, 90 and 50 become 90, 50, 50 with ranks 1,
// 2 and 3: equal scores get different ranks, and the stable sort keeps them in the order of the
// reply.
Rows ReadFriendRows(std::span<const Value> items) {
    Rows rows;
    for (const Value& item : items) {
        ScoreInfo& row = *rows.emplace_back(std::make_shared<ScoreInfo>());
        row.userId = TextOf(item["fb_id"]);
        row.userName = TextOf(item["fb_name"]);
        row.score = NumberOf(item["scores"]);
    }
    std::ranges::stable_sort(rows, std::greater(), &ScoreInfo::score);
    for (int rank = 0; const auto& row : rows) row->rank = ++rank;
    return rows;
}

// Unlike the friend rows, these keep the order and the ranks that the server sent.
Rows ReadArenaRows(std::span<const Value> items) {
    Rows rows;
    std::set<std::string> seen;
    for (const Value& item : items) {
        const auto row = std::make_shared<ArenaScoreInfo>();
        row->userId = TextOf(item["user_id"]);
        // A row without a user id is dropped, and of several rows for one user the first wins. A
        // dropped row leaves a gap in the ranks, since they are not recounted.
        if (row->userId.empty() || !seen.insert(row->userId).second) continue;

        row->userName = TextOf(item["user_name"]);
        row->score = NumberOf(item["score"]);
        row->rank = NumberOf(item["rank"]);
        row->playerLevel = NumberOf(item["player_level"]);
        // A name that is not in the enum leaves the default set in ArenaScoreInfo, here and for
        // the character.
        row->arenaId = ParseEnum<ArenaId>(TextOf(item["arena_id"])).value_or(row->arenaId);
        row->characterId = ParseEnum<CharacterId>(TextOf(item["character_id"])).value_or(row->characterId);
        rows.push_back(row);
    }
    return rows;
}

// The parameters are taken by value because the routine is suspended while the request runs, and
// by then the caller's temporaries are gone.
Routine Post(std::string url, WebForm form) {
    const WebRequest request = WebRequest::Post(url, form);
    co_await request;

    bool success = false;
    if (request.isOk()) {
        Log::Info(request.text());
        // A completed request is not enough: the reply must also say so in its "success" field.
        // Case and outer spaces are ignored, so " True " passes, and a reply that cannot be parsed
        // counts as a failure.
        success = ToLower(Trim(TextOf(Json::TryParse(request.text()).value_or(Value())["success"]))) == "true";
    } else {
        Log::Warning("Post score failed: {}", request.error());
    }
    (*Manager::PostScoreCompletedEvent)(success);
    Log::Info("Post score completed:{}", success ? "True" : "False");
}

// Shared by both leaderboards; readRows is what knows the layout of the rows. The event fires on
// failure too, and then carries no value instead of an empty list.
Routine Fetch(std::string url, Rows (*readRows)(std::span<const Value>)) {
    const WebRequest request = WebRequest::Post(url, GameServerAPI::EmptyForm());
    co_await request;

    Manager::Scores rows;
    if (!request.isOk()) {
        Log::Warning("Get scores failed: {}", request.error());
    } else if (const std::optional<Value> reply = Json::TryParse(request.text()); reply && reply->isList()) {
        const std::vector<Value>& items = reply->items();
        // Reading stops at the first item that is not a map. With two maps, a null and another
        // map, only the first two become rows.
        rows = readRows({items.begin(), std::ranges::find_if_not(items, &Value::isMap)});
    }
    (*Manager::GetScoresCompletedEvent)(rows);
    Log::Info("Get scores completed: {}", rows ? std::to_string(rows->size()) : "null");
}

// The manager instance runs the routine. Without one the request is dropped and its completion
// event does not fire.
void Send(Routine request) {
    if (const Ref<Manager> manager = Manager::instance()) manager->Start(std::move(request));
}

// Being logged in is not enough for posting, because the id and name come from
// currentFacebookUser, which a separate request fills after login.
bool CanPost() {
    if (!Manager::IsLoggedIn()) {
        Log::Info("Cannot post score: Not logged in.");
    } else if (!*Manager::currentFacebookUser) {
        Log::Info("Cannot post score: Current user info not loaded.");
    }
    return Manager::IsLoggedIn() && *Manager::currentFacebookUser;
}

bool CanFetch() {
    if (!Manager::IsLoggedIn()) Log::Info("Cannot get scores: Not logged in.");
    return Manager::IsLoggedIn();
}

}  // namespace

void Manager::PostScore(int score, LeaderboardType type) {
    if (!CanPost()) return;
    // The first star reads the app state and the second the optional, which CanPost() has just
    // found to be filled.
    const FacebookUser& user = **currentFacebookUser;
    Send(Post(GameServerAPI::PostScoreUrl(), {{"user_id", user.id},
                                              {"user_name", user.name},
                                              {"scores", std::to_string(score)},
                                              {"leaderboard_id", std::to_string(int(type))},
                                              {"access_token", SocialService::current().accessToken()->text}}));
}

// The score's details travel in the address and only the token in the form. The id and name are
// escaped because a name may hold spaces or other characters that would break the address.
void Manager::PostArenaScore(CharacterId characterId, ArenaId arenaId, int playerLevel, int score) {
    if (!CanPost()) return;
    const FacebookUser& user = **currentFacebookUser;
    // The server keeps a score only for the player whom the token speaks for.
    Send(Post(Format(GameServerAPI::PostArenaScoreUrlFormat(), Escaped(user.id), Escaped(user.name),
                     EnumName(characterId), EnumName(arenaId), playerLevel, score),
              {{"access_token", SocialService::current().accessToken()->text}}));
}

// Only the user id is needed, and it comes from the access token, so this works before the user
// info has loaded.
void Manager::GetScores(LeaderboardType type) {
    if (!CanFetch()) return;
    Send(
        Fetch(fmt::format("{}/{}/{}", GameServerAPI::GetScoresUrl(), Escaped(GetUserId()), int(type)), ReadFriendRows));
}

void Manager::GetArenaScores(ArenaId arenaId) {
    if (!CanFetch()) return;
    Send(Fetch(Format(GameServerAPI::GetArenaScoresUrlFormat(), Escaped(GetUserId()), EnumName(arenaId)),
               ReadArenaRows));
}

// The login test matters because GetUserId() is empty while logged out and would match a row whose
// id is empty.
bool Manager::IsCurrentUserScore(const ScoreInfo& row) { return IsLoggedIn() && row.userId == GetUserId(); }

}  // namespace kova
