#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Routine.h"

namespace kova {

/// Full-screen films. The game, its clocks and its sounds stand still while one plays.
class Cinema {
public:
    /// Ends when the film does, or when a touch or the back key cancels it. A missing or damaged film is logged and
    /// ends at once. See `Film::Find` for the path.
    static Routine Play(std::string path, Color background = kBlack, float volume = 1);
    static bool isPlaying();

    /// The engine's call while a film plays, in place of the game's frame.
    static void RunFrame(float seconds);
};

}  // namespace kova
