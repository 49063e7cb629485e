#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Entity;
class Laser;
class ParticleSystem;

/// The trigger of a beam: it charges, then switches on a `Laser` that does the rest until `Deactivate`.
class LaserWeapon : public Component {
public:
    static void Describe(TypeBuilder<LaserWeapon>& type);

    Ref<Entity> ownerEntity;
    Ref<Laser> laser;                  ///< Its object is inactive while the weapon is off.
    Ref<ParticleSystem> chargeEffect;  ///< Without one there is no charge to wait for.
    float chargeDuration = 0;

    bool isActivated() const { return isActivated_; }  ///< From the start of the charge.
    double lastActivationTime() const { return lastActivationTime_; }

    void Activate();
    void Deactivate();

private:
    Routine ChargeAndFire();

    bool isActivated_ = false;
    double lastActivationTime_ = 0;
    RoutineHandle activationRoutine_;
};

}  // namespace kova
