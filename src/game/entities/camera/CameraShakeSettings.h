#pragma once

#include "engine/core/Reflection.h"

namespace kova {

class SceneObject;

struct CameraShakeSettings {
    static void Describe(TypeBuilder<CameraShakeSettings>& type);

    float duration = 0.3f;
    float strength = 0.5f;  ///< The largest displacement, in world units.
    int vibrato = 30;
    bool isIndependentUpdate = false;  ///< Runs in real time.

    /// These settings with the camera's global multipliers applied.
    CameraShakeSettings Scaled() const;
    /// Completes every tween on `target`, then shakes it about where it stands.
    void Shake(const Ref<SceneObject>& target) const;
};

}  // namespace kova
