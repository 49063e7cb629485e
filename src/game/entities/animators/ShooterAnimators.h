#pragma once

#include "game/entities/animators/PlayerAnimatorController.h"

namespace kova {

/// A hero who shoots: one bone turns to the target for the length of the shot, then eases back into the animation.
class PlayerAnimatorController_Shooter : public PlayerAnimatorController, public IChargeProjectileGadgetAnimator {
public:
    static void Describe(TypeBuilder<PlayerAnimatorController_Shooter>& type);

    Ref<SceneObject> targetBoneForAimingRotation;  ///< Comes with the costume.
    Vec3 targetBoneRotationOffset;                 ///< Euler degrees.
    float targetBoneRotationSpeed_Default = 50;
    float targetBoneRotationSpeed_Shooting = 30;

    void SetAimTargetForShooting(Vec3 targetPosition, Vec3 firingPosition);
    void Shoot();
    bool IsShooting() const;

    void SquatShootAim();
    void SquatShootFire();
    void CancelSquatShoot();

    void ChargeProjectileAttack_Begin() override { SquatShootAim(); }
    void ChargeProjectileAttack_Unleash() override { SquatShootFire(); }
    void ChargeProjectileAttack_Cancel() override { CancelSquatShoot(); }

protected:
    void LateTick() override;

private:
    Quat targetBoneRotation_aimedTarget_;
    Quat targetBoneRotation_current_;
};

class PlayerAnimatorController_Serrin : public PlayerAnimatorController_Shooter {};
class PlayerAnimatorController_Vyra : public PlayerAnimatorController_Shooter {};

}  // namespace kova
