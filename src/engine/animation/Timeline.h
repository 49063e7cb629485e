#pragma once

#include "engine/animation/ClipPlayer.h"

namespace kova {

/// Plays a cutscene: a long clip over the actors, props and camera mounts below its object, started by `Play`.
/// The clip's events cue the actors' own animators, and `StoppedEvent` tells of its end.
class Timeline : public ClipPlayer {
public:
    Timeline() { playsOnActivation = false; }
};

}  // namespace kova
