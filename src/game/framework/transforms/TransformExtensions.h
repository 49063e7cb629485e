#pragma once

#include "engine/scene/Component.h"

namespace kova {

class TransformExtensions {
public:
    /// Turns about the vertical only.
    static void LookAtPlanar(SceneObject& transform, Vec3 position) {
        transform.LookAt(WithY(position, transform.position().y));
    }
};

class TransformUtility {
public:
    /// Hops as far as `to` is away, but always along +X and in the plane Z = 0. `period` counts half waves.
    static Routine SineMoveTowards(Ref<SceneObject> target, Vec3 to, float duration, float period, float amplitude,
                                   bool local = true);
};

}  // namespace kova
