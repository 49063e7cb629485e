#pragma once

#include "game/entities/control/EntityAnimatorController.h"

namespace kova {

class ControllableEntityWeapon;
class PlayerActionController;
class PlayerCharacterController;

/// The poses of a gadget that is held to charge and released to fire.
class IChargeProjectileGadgetAnimator {
public:
    virtual ~IChargeProjectileGadgetAnimator() = default;

    virtual void ChargeProjectileAttack_Begin() = 0;
    virtual void ChargeProjectileAttack_Unleash() = 0;
    virtual void ChargeProjectileAttack_Cancel() = 0;
};

/// The bridge between a hero's equipment and its animation: weapons start poses here, and clips call back when a blow
/// lands.
class PlayerAnimatorController : public EntityAnimatorController {
public:
    static void Describe(TypeBuilder<PlayerAnimatorController>& type);

    static constexpr int AnimatorUpperPartLayer = 2;

    Ref<PlayerCharacterController> playerCharacterController;
    Ref<PlayerActionController> playerActionController;

protected:
    Ref<ControllableEntityWeapon> weapon() const;
};

class PlayerAnimatorController_Tavro : public PlayerAnimatorController {
public:
    void ThrowYoyo() { PlayFromStart("ThrowYoyo", AnimatorUpperPartLayer); }
    void ThrowYoyoHook() { PlayFromStart("ThrowYoyoHook", AnimatorUpperPartLayer); }
    void ShowWinPose() { Play("WinPose"); }
};

class PlayerAnimatorController_Joren : public PlayerAnimatorController {
public:
    void CommandZK() { PlayFromStart("CommandZK", AnimatorUpperPartLayer); }
    void ThrowYoyoHook() { PlayFromStart("ThrowYoyoHook", AnimatorUpperPartLayer); }
    void ActivateCommandEffect();
};

class PlayerAnimatorController_Sulo : public PlayerAnimatorController {
public:
    void UseCannon(bool useCannon) { SetBool("useCannon", useCannon); }
    void ShootCannon() { SetTrigger("shootCannon"); }
    void ShowWinPose() { Play("Win"); }
};

}  // namespace kova
