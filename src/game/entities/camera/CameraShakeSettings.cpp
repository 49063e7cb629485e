/*
 * Turns shake numbers into a tween on an object; `Shake` uses them as they stand, so callers
 * wanting the global multipliers go through `Scaled` first.
 */
#include "game/entities/camera/CameraShakeSettings.h"

#include "game/entities/camera/MainCameraController.h"

namespace kova {

KOVA_TYPE(CameraShakeSettings) { KOVA_FIELDS(duration, strength, vibrato, isIndependentUpdate); }

CameraShakeSettings CameraShakeSettings::Scaled() const {
    // A vibrato of 30 with a multiplier of 0.5 becomes 15.
    return {duration, strength * *MainCameraController::GlobalShakeStrengthMultiplier,
            RoundToInt(float(vibrato) * *MainCameraController::GlobalShakeVibratoMultiplier), isIndependentUpdate};
}

void CameraShakeSettings::Shake(const Ref<SceneObject>& target) const {
    Tween::CompleteAll(target, Callbacks::Skip);
    Tween::Shake(target, duration, strength, vibrato).InRealTime(isIndependentUpdate);
}

}  // namespace kova
