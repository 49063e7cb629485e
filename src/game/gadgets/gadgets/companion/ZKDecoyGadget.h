#pragma once

#include "game/gadgets/gadgets/PlayerGadget.h"

namespace kova {

class AimingCircle;
class ZKCompanionBehaviour;
class ZKWeapon;

/// Hold to steer a circle over the ground, release to send the robot there as a decoy. Needs a `ZKWeapon`.
class ZKDecoyGadget : public PlayerGadget {
public:
    static void Describe(TypeBuilder<ZKDecoyGadget>& type);

    Ref<AimingCircle> aimingCircleTemplate;            ///< Its own position is an offset from the gadget.
    float buttonHoldDownDurationToStartAiming = 0.2f;  ///< Real time.
    float playerFaceRotationSpeedWhileAiming = 1;
    Ref<SceneObject> chargeEffect;
    Ref<SceneObject> fireEffectTemplate;  ///< Rides on the robot.
    Vec3 firingEffectOffset;
    float energyCost = 3;
    float stayAtTargetDuration = 5;
    Ref<SceneObject> decoyTargetTemplate;  ///< Must outlast the stay: the decoy ends when it is gone.

    bool isDecoyActive() const;
    bool isRunning() const override { return canShoot_; }

    void Initialize(Ref<SceneObject> player) override;
    void OnActionButtonDown() override;
    void OnActionButtonPressed() override;
    void OnActionButtonUp() override;
    void Cancel() override;

    void OnDeactivated() override;

private:
    void Aim();
    void Launch();
    Routine StayAtTarget();
    void EndOwnDecoy();

    Ref<ZKWeapon> ownerWeapon_;
    Ref<ZKCompanionBehaviour> ZKCompanion_;
    Ref<AimingCircle> aimingCircle_;
    Ref<SceneObject> decoyTarget_;
    RoutineHandle stayTimer_;
    bool canShoot_ = false;
    double buttonDownTime_ = 0;
};

}  // namespace kova
