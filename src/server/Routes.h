#pragma once

#include <filesystem>

namespace httplib {
class Server;
}

namespace kova {

class ScoreBoard;
struct ServerSettings;

/// Bundles, news, event pictures, posters and pop-ups. Their files are read for each request, so they can be replaced
/// while the server runs.
void RouteContent(httplib::Server& http, const ServerSettings& settings);

/// Posting and ranking scores.
void RouteScores(httplib::Server& http, ScoreBoard& scores);

/// Enters the made-up players of the folder's "rivals.json", so that no leaderboard is empty.
void AddRivals(ScoreBoard& scores, const std::filesystem::path& folder);

}  // namespace kova
