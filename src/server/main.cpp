/*
 * Starts a `GameServer` from command-line flags and keeps it up until SIGINT or SIGTERM arrives.
 * `Serve` does the work and lets its errors escape to `main`, which prints them and returns a
 * failing exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "server/GameServer.h"

namespace kova {
namespace {

int Serve(int argc, char** argv) {
    ServerSettings settings{.folder = GameServer::BuiltFolder(), .database = "scores.db", .port = 8080};

    CLI::App flags("Serves Kova's bundles, news and leaderboards until it is interrupted.", "kova-server");
    flags.add_option("--host", settings.host, "The address to listen on")->capture_default_str();
    flags.add_option("--port", settings.port, "0 takes any free one")->capture_default_str()->check(CLI::Range(65535));
    flags.add_option("--folder", settings.folder, "What to serve")->capture_default_str();
    flags.add_option("--database", settings.database, "Where scores are kept")->capture_default_str();
    // A flag wins over the environment variable, which wins over the built-in default. The keys
    // leave out `capture_default_str`, so the help text does not show them.
    flags.add_option("--news-key", settings.newsKey, "The key that requests for news must carry")
        ->envname("KOVA_NEWS_KEY");
    flags.add_option("--event-image-key", settings.eventImageKey, "Likewise for event pictures")
        ->envname("KOVA_EVENT_IMAGE_KEY");
    // Returns from `Serve` here after `--help` or a bad flag.
    CLI11_PARSE(flags, argc, argv);
    if (!is_directory(settings.folder)) throw std::runtime_error("There is no folder " + settings.folder.string());

    // Blocked before the server's threads start, so that only the wait below hears them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const GameServer server(settings);
    fmt::print("Listening on {}\n", server.url());
    // Output to a pipe is buffered, and whoever waits there for the address would not see it yet.
    std::fflush(stdout);

    int stop = 0;
    // Gives 0 once a signal has come, which becomes the exit code. Returning also destroys
    // `server`, which stops it in good order.
    return sigwait(&stops, &stop);
}

}  // namespace
}  // namespace kova

int main(int argc, char** argv) {
    try {
        return kova::Serve(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "The server cannot run. {}\n", error.what());
        return EXIT_FAILURE;
    }
}
