#pragma once

#include <algorithm>

#include "engine/core/Time.h"

namespace kova {

/// The frame time that gameplay moves by. It is capped, so that a hitch never throws anything through a wall.
class GameTime {
public:
    static constexpr float MaxDeltaTime = 1.f / 30;

    static float deltaTime() { return ClampDeltaTime(Time::delta()); }
    static float unscaledDeltaTime() { return ClampDeltaTime(Time::unscaledDelta()); }
    static float ClampDeltaTime(float deltaTime) { return std::min(deltaTime, MaxDeltaTime); }
};

}  // namespace kova
