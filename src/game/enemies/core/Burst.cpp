/*
 * Adds up firing time until it exceeds the burst's length, then counts a pause down before firing
 * resumes.
 */
#include "game/enemies/core/Burst.h"

#include "engine/core/Time.h"

namespace kova {

bool Burst::Advance(float firingDuration, float coolDownDuration) {
    if (cooldownCountdown_ > 0) {
        cooldownCountdown_ -= Time::delta();
        return false;
    }

    elapsedFiringDuration_ += Time::delta();
    if (elapsedFiringDuration_ > firingDuration) {
        elapsedFiringDuration_ = 0;
        cooldownCountdown_ = coolDownDuration;
    }
    // The frame that ends the burst still fires.
    return true;
}

}  // namespace kova
