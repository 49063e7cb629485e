#pragma once

namespace kova {

/// The rhythm of a gun that fires for a while and then rests. It only runs while it is asked.
class Burst {
public:
    /// Counts one frame off the burst or the pause after it, and says whether the gun may fire in that frame.
    bool Advance(float firingDuration, float coolDownDuration);

private:
    float elapsedFiringDuration_ = 0;
    float cooldownCountdown_ = 0;
};

}  // namespace kova
