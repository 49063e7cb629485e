#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace kova {

/// The frame time that gameplay moves by. It is capped, so that a hitch never throws anything through a wall.
class GameTime {
public:
    /// Just short of a 30th of a second, and kept so: nine capped frames make a hair less than 0.3 s, which decides in
    /// which frame a timer of a multiple of a 30th ends.
    static constexpr float MaxDeltaTime = 0.0333333f;
    /// The frame that pushes given once a frame were tuned for. Scaling such a push by `tunedFrames()` gives it the
    /// same strength over a second of play at any rate. It counts the unscaled frame, as a push given once a frame
    /// does: slow motion or a blow's hitch changes nothing at 60 frames a second.
    static constexpr float TunedDeltaTime = 1.f / 60;

    static float tunedFrames() { return unscaledDeltaTime() / TunedDeltaTime; }
    /// How many steps of about `TunedDeltaTime` a frame of `frameTime` is moved in, for motion whose rules were tuned
    /// to that frame. A sixty-frame phone's late frame, up to a tenth over, is still one step: as two half steps it
    /// would move as a fast phone does.
    static int TunedSlices(float frameTime) { return std::max(1, int(std::ceil(frameTime / TunedDeltaTime - 0.1f))); }

    static float deltaTime() { return ClampDeltaTime(Time::delta()); }
    static float unscaledDeltaTime() { return ClampDeltaTime(Time::unscaledDelta()); }
    static float ClampDeltaTime(float deltaTime) { return std::min(deltaTime, MaxDeltaTime); }
};

}  // namespace kova
