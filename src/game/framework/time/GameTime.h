#pragma once

#include <algorithm>

#include "engine/core/Time.h"

namespace kova {

/// The frame time that gameplay moves by. It is capped, so that a hitch never throws anything through a wall.
class GameTime {
public:
    static constexpr float MaxDeltaTime = 1.f / 30;
    /// The frame that pushes given once a frame were tuned for. Scaling such a push by `tunedFrames()` gives it the
    /// same strength over a second of play at any rate.
    static constexpr float TunedDeltaTime = 1.f / 60;

    static float tunedFrames() { return deltaTime() / TunedDeltaTime; }

    static float deltaTime() { return ClampDeltaTime(Time::delta()); }
    static float unscaledDeltaTime() { return ClampDeltaTime(Time::unscaledDelta()); }
    static float ClampDeltaTime(float deltaTime) { return std::min(deltaTime, MaxDeltaTime); }
};

}  // namespace kova
