/*
 * Runs an HTTP server for as long as the object lives. The constructor opens the scores, enters
 * the rivals, sets the routes and binds the port on the caller's thread, so a failure in any of
 * these reaches the caller as an exception. Only then does the listener thread start, with
 * requests handled on the pool's threads. The score routes keep a reference into `Parts`, which
 * stays at one heap address until the destructor has stopped the server.
 */
#include "server/GameServer.h"

#include <httplib.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "server/Routes.h"
#include "server/ScoreBoard.h"

namespace kova {
namespace {

constexpr std::size_t kThreadCount = 4;
constexpr std::size_t kLargestRequest = 8192;

void Configure(httplib::Server& http) {
    http.new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    http.set_payload_max_length(kLargestRequest);
    // An idle connection would hold a thread, and with it the game's exit.
    http.set_keep_alive_max_count(1);
    // The library's default would let a second server share the port unnoticed.
    http.set_socket_options([](int socket) {
        const int yes = 1;
        // Lets a restarted server bind while connections of the last one linger in TIME_WAIT.
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr thrown) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::exception& error) {
            Log::Warning("The server failed to answer. {}", error.what());
        }
        // The reason goes to the log alone; the client gets just the status.
        response.status = 500;
    });
}

}  // namespace

// Members are destroyed in reverse order, so `listener` is joined while the server and the scores
// it uses still exist. Keep it last.
struct GameServer::Parts {
    explicit Parts(ServerSettings given)
        : settings(std::move(given)), scores(settings.database, settings.canForgetScores) {}

    ServerSettings settings;
    ScoreBoard scores;
    httplib::Server http;
    std::jthread listener;
};

GameServer::GameServer(ServerSettings given) : parts_(std::make_unique<Parts>(std::move(given))) {
    auto& [settings, scores, http, listener] = *parts_;
    AddRivals(scores, settings.folder);
    Configure(http);
    RouteContent(http, settings);
    RouteScores(http, scores);

    // Both ways end in a port or -1. For 0 the library returns the port it found; for 8080 it only
    // says yes or no, which becomes 8080 or -1.
    const int port = settings.port == 0                                ? http.bind_to_any_port(settings.host)
                     : http.bind_to_port(settings.host, settings.port) ? settings.port
                                                                       : -1;
    if (port < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}.", settings.host, settings.port));
    url_ = fmt::format("http://{}:{}", settings.host, port);

    listener = std::jthread([&http] { http.listen_after_bind(); });
    // A server that isn't running yet would ignore being stopped.
    while (!http.is_running()) std::this_thread::yield();
}

// Makes `listen_after_bind` return. The `jthread` joins when `parts_` goes, and would otherwise
// wait forever.
GameServer::~GameServer() { parts_->http.stop(); }

std::filesystem::path GameServer::BuiltFolder() { return Engine::ShippedPack().replace_filename("server"); }

}  // namespace kova
