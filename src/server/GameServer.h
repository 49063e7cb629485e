#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace kova {

struct ServerSettings {
    std::filesystem::path folder;    ///< What the content compiler wrote for the server. Nothing else is ever served.
    std::filesystem::path database;  ///< Made if it is missing.
    bool canForgetScores = false;    ///< Keeps them in memory for the run when the database cannot be opened.
    std::string host = "127.0.0.1";
    int port = 0;  ///< 0 takes any free one.
    std::string newsKey = "tulp847";
    std::string eventImageKey = "mokaVista904";
};

/// The game's web server: bundles, news, posters, pop-ups and leaderboards. It answers on threads of its own from its
/// construction to its destruction, and so touches nothing of the engine's but plain functions and the log.
class GameServer {
public:
    /// Throws when the port is taken, or the database cannot be opened and the scores may not be forgotten.
    explicit GameServer(ServerSettings settings);
    ~GameServer();

    /// Where the build puts the server's files.
    static std::filesystem::path BuiltFolder();

    const std::string& url() const { return url_; }  ///< "http://127.0.0.1:8080"

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
    std::string url_;
};

}  // namespace kova
