#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/scene/Routine.h"

namespace kova {

class Texture;

/// Full-screen films. The game, its clocks and its sounds stand still while one plays.
class Cinema {
public:
    /// Ends when the film does, or when a touch or the back key cancels it. A missing or damaged film is logged and
    /// ends at once. See `Film::Find` for the path. A `skipMark` is shown in a corner for the first seconds, to say
    /// that a touch skips the film.
    static Routine Play(std::string path, Color background = kBlack, float volume = 1, Asset<Texture> skipMark = {});
    static bool isPlaying();

    /// The engine's call while a film plays, in place of the game's frame.
    static void RunFrame(float seconds);
};

}  // namespace kova
