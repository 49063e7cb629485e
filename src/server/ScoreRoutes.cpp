/*
 * Turns HTTP posts into calls on the `ScoreBoard` and its rows into JSON. Each handler gets the
 * shared board through `RouteScores`. A posting handler reads every field through `Fields`,
 * refuses a bad form, checks the token and only then posts; the ranking handlers read without a
 * token. `AddRivals` fills the same board from a file.
 */
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "server/Routes.h"
#include "server/ScoreBoard.h"

namespace kova {
namespace {

using httplib::Request;
using httplib::Response;
using nlohmann::json;

// In bytes, as `size()` counts them.
constexpr std::size_t kLongestText = 256;
constexpr int kAllLevels = 1;

/// Reads the fields of a form or query, and notes whether any was missing or out of range.
class Fields {
public:
    explicit Fields(const Request& request) : request_(request) {}

    bool areValid() const { return areValid_; }

    // A missing field also reads as empty text, so `has_param` is what tells it from one sent
    // empty, which is allowed here. `&=` keeps the first failure however many good fields follow,
    // so callers can read them all and ask `areValid` once at the end.
    std::string Text(const char* name) {
        std::string text = request_.get_param_value(name);
        areValid_ &= request_.has_param(name) && text.size() <= kLongestText;
        return text;
    }
    // Like `Text`, but refuses empty text too.
    std::string Id(const char* name) {
        std::string id = Text(name);
        areValid_ &= !id.empty();
        return id;
    }
    // Anything that yields no number becomes -1 and is refused along with the negatives, while "0"
    // passes.
    int Count(const char* name) {
        const int count = ParseInt(Text(name)).value_or(-1);
        areValid_ &= count >= 0;
        return count;
    }

private:
    const Request& request_;
    bool areValid_ = true;
};

void Send(Response& response, const json& reply, int status = 200) {
    response.status = status;
    // Names come from players, and needn't be UTF-8.
    response.set_content(reply.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
}

void SendResult(Response& response, int status) { Send(response, {{"success", status == 200}}, status); }

void SendRefusal(Response& response, int status, std::string_view reason) {
    Send(response, {{"success", false}, {"error", reason}}, status);
}

// Answers 400 for a bad form or another leaderboard, and 403 for a wrong or empty token.
void PostScore(ScoreBoard& scores, const Request& request, Response& response) {
    Fields fields(request);
    const PlayerScore row{fields.Id("user_id"), fields.Text("user_name"), fields.Count("scores")};
    const int leaderboard = fields.Count("leaderboard_id");
    const std::string token = fields.Text("access_token");
    // Must come before `CheckToken`, which stores the first token it sees for a player: a
    // malformed post would otherwise claim the id.
    if (!fields.areValid() || leaderboard != kAllLevels) return SendResult(response, 400);
    if (!scores.CheckToken(row.userId, token)) return SendResult(response, 403);

    scores.Post(row);
    SendResult(response, 200);
}

void PostArenaScore(ScoreBoard& scores, const Request& request, Response& response) {
    Fields fields(request);
    const ArenaScore row{{fields.Id("user_id"), fields.Text("user_name"), fields.Count("score")},
                         fields.Id("arena_id"),
                         fields.Id("character_id"),
                         fields.Count("player_level")};
    // Read past `Fields`, so that a missing token gets its own 401 and message instead of a plain
    // 400.
    const std::string token = request.get_param_value("access_token");
    if (!fields.areValid()) return SendResult(response, 400);
    if (token.empty()) return SendRefusal(response, 401, "The post carries no access token: sign in first.");
    // The length is tested first, so an overlong token is refused before it can be stored as the
    // player's.
    if (token.size() > kLongestText || !scores.CheckToken(row.userId, token))
        return SendRefusal(response, 403, "The access token is not this player's.");

    scores.Post(row);
    SendResult(response, 200);
}

void GetScores(ScoreBoard& scores, const Request& request, Response& response) {
    json rows = json::array();
    // `matches[1]` is the player's id, captured by the route's pattern.
    for (const auto& [rank, row] : scores.Ranking(request.matches[1]))
        rows.push_back({{"fb_id", row.userId}, {"fb_name", row.userName}, {"scores", row.score}, {"rank", rank}});
    Send(response, rows);
}

// A missing parameter is not refused but reads as empty text, and an arena without scores answers
// with an empty array.
void GetArenaScores(ScoreBoard& scores, const Request& request, Response& response) {
    json rows = json::array();
    for (const auto& [rank, row] :
         scores.ArenaRanking(request.get_param_value("arena_id"), request.get_param_value("user_id"))) {
        rows.push_back({{"user_id", row.userId},
                        {"user_name", row.userName},
                        {"score", row.score},
                        {"rank", rank},
                        {"player_level", row.playerLevel},
                        {"arena_id", row.arenaId},
                        {"character_id", row.characterId}});
    }
    Send(response, rows);
}

}  // namespace

// Every route is a POST, the two that only read included. `std::ref` makes the handlers share the
// caller's board, which must therefore outlive the server's last request; without it `bind_front`
// would try to copy a class whose mutex cannot be copied.
void RouteScores(httplib::Server& http, ScoreBoard& scores) {
    const auto route = [&](const std::string& path, auto handler) {
        http.Post(R"(/api/1\.0/)" + path, std::bind_front(handler, std::ref(scores)));
    };
    route("leaderboard/postScores", PostScore);
    // The path is a regular expression: "/api/1.0/leaderboard/getScoresFriends/u42/1" captures
    // "u42".
    route("leaderboard/getScoresFriends/([^/]{1,256})/1", GetScores);
    route("arena/postScores", PostArenaScore);
    route("arena/getTopScores", GetArenaScores);
}

// A file that cannot be read counts as an empty list, but malformed JSON or a missing key throws.
// Only "arenas" may be left out. Everything is gathered before `Enter`, so a bad entry late in the
// file leaves the board untouched.
void AddRivals(ScoreBoard& scores, const std::filesystem::path& folder) {
    std::vector<PlayerScore> totals;
    std::vector<ArenaScore> arenaScores;
    for (const json& rival : json::parse(Files::Read(folder / "rivals.json").value_or("[]"))) {
        // The reference holds until the next `emplace_back`, which is not reached before this
        // rival's arenas are done.
        const PlayerScore& total = totals.emplace_back(rival.at("id"), rival.at("name"), rival.at("score"));
        for (const json& arena : rival.value("arenas", json::array())) {
            arenaScores.push_back({{total.userId, total.userName, arena.at("score")},
                                   arena.at("id"),
                                   arena.at("character"),
                                   arena.at("level")});
        }
    }
    scores.Enter(totals, arenaScores);
}

}  // namespace kova
