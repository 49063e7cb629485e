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

    /// Equal steps of about `TunedDeltaTime`, for `TunedSteps`.
    struct Steps {
        int count = 1;
        float length = 0;
    };

    static float deltaTime() { return ClampDeltaTime(Time::delta()); }
    static float unscaledDeltaTime() { return ClampDeltaTime(Time::unscaledDelta()); }
    static float ClampDeltaTime(float deltaTime) { return std::min(deltaTime, MaxDeltaTime); }
};

/// Cuts frames into steps of exactly `TunedDeltaTime` for motion whose rules were tuned to it, carrying the part of a
/// frame that makes no whole step into the next frame. A phone whose frames are not a whole number of sixtieths then
/// moves through the same steps as one at 60 frames a second, only met at other moments: at 57 a frame is one step,
/// and every twentieth or so it is two. A frame of a whole number of steps, give or take a hair, is that many equal
/// steps with nothing carried, as `TunedSlices` cuts it; a frame well short of a step (above 60 frames a second, or in
/// slow motion) is a single step of its own length together with what was carried.
class TunedSteps {
public:
    GameTime::Steps Next(float frameTime) {
        const float total = carried_ + frameTime;
        const int count = int(std::floor(total / GameTime::TunedDeltaTime + kShortfall));
        if (count < 1) {
            carried_ = 0;
            return {1, std::max(total, 0.f)};
        }
        const float left = total - float(count) * GameTime::TunedDeltaTime;
        if (std::abs(left) < kHair * GameTime::TunedDeltaTime) {
            carried_ = 0;
            return {count, total / float(count)};
        }
        carried_ = left;
        return {count, GameTime::TunedDeltaTime};
    }

private:
    /// A step that is short by up to this share of a sixtieth is still taken, and the shortfall carried: a sixty-frame
    /// phone's early frame is one step, not a short one.
    static constexpr float kShortfall = 0.1f;
    /// A frame within this share of a whole number of steps is that number: a capped 30th is two, not two and a debt.
    static constexpr float kHair = 1e-3f;

    float carried_ = 0;
};

}  // namespace kova
