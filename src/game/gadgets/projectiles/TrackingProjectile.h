#pragma once

#include "game/gadgets/projectiles/Projectile.h"

namespace kova {

/// A homing shot. It keeps its speed, and its last heading once the target is gone.
class TrackingProjectile : public Projectile {
public:
    static void Describe(TypeBuilder<TrackingProjectile>& type);

    Ref<SceneObject> target;
    float targetAimSpeed = 20;
    float aimDelay = 0.3f;  ///< It flies straight for this long.

    void Tick() override;

protected:
    virtual void UpdateTargetTracking();
};

}  // namespace kova
