#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace kova {

struct AppSettings {
    EngineSettings engine;   ///< Without a pack it gets the shipped one.
    std::string firstScene;  ///< Left empty, the game starts as it does for a player.
    std::vector<std::filesystem::path> extraPacks;
};

/// The whole game, booted and about to load its first scene. Whoever made it runs the frames: `kova` against the
/// clock and in a window, the input driver as fast as it can.
class App {
public:
    /// Throws, with a message for the player, when the content or the data folder cannot be used.
    explicit App(AppSettings settings);

    void RunFrame(double seconds) { engine_.RunFrame(seconds); }

private:
    Engine engine_;
};

}  // namespace kova
