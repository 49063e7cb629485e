#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace kova {

class GameServer;

struct AppSettings {
    EngineSettings engine;  ///< Without a pack it gets the shipped one.
    /// Reached through the start-up, which loads the save and makes the managers that outlive scenes. Left empty,
    /// the game starts as it does for a player.
    std::string firstScene;
    bool skipsStartUp = false;  ///< Goes straight to `firstScene`, with no save and no managers.
    std::vector<std::filesystem::path> extraPacks;

    std::filesystem::path
        settingsFile;    ///< Hosts and keys. Left empty, it is the data folder's "settings.json", if any.
    std::string server;  ///< Overrules the file's. With neither, the app runs a server of its own.
};

/// The whole game, booted and about to load its first scene. Whoever made it runs the frames: `kova` against the
/// clock and in a window, the input driver as fast as it can.
class App {
public:
    /// Throws, with a message for the player, when the content or the data folder cannot be used.
    explicit App(AppSettings settings);
    ~App();

    void RunFrame(double seconds) { engine_.RunFrame(seconds); }

private:
    void GoOnline(const AppSettings& settings);

    std::unique_ptr<GameServer> server_;  ///< Outlasts the engine, which first hangs up on it.
    Engine engine_;
};

}  // namespace kova
