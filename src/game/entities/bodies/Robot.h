#pragma once

#include "engine/animation/Animator.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/control/PlayerActionController.h"

namespace kova {

/// The piloted robot. It finds the controllers that were left unset among its children.
class RobotPlayerEntity : public PlayerEntity {
protected:
    void OnCreate() override;
    void EndProcessingHurt() override;
};

/// Steers like a tank, and always keeps its height.
class RobotCharacterController : public PlayerCharacterController {
public:
    static void Describe(TypeBuilder<RobotCharacterController>& type);

    float robotRotateSpeed = 10;  ///< Degrees a second.
    float robotMoveSpeed = 10;
    float robotChargeSpeed = 10;

    bool isWalking() const { return isWalking_; }
    bool isCharging() const { return isCharging_; }

    void ChargeForward();  ///< For this frame.

protected:
    void Tick() override;
    void LateTick() override;

private:
    void Steer();
    void Drive(float distance);

    bool isWalking_ = false;
    bool isCharging_ = false;
    bool isChargingNow_ = false;
};

class RobotActionController : public PlayerActionController {};

class RobotPlayerAnimationController : public Component {
public:
    static void Describe(TypeBuilder<RobotPlayerAnimationController>& type);

    Ref<Animator> animator;
    Ref<RobotCharacterController> robotCharacterController;

protected:
    void Tick() override;
};

/// Animates the cockpit display. One that is hidden and shown again carries on where it was.
class RobotHUDAnimationController : public Component {
public:
    static void Describe(TypeBuilder<RobotHUDAnimationController>& type);

    Event<> ActivatedEvent;
    Event<> ActivationCompletedEvent;

    Ref<Animator> animator;

    void ActivateHUD();
    bool isActivated() const { return currentAnimState_.has_value(); }  ///< Whether it has been started at all.
    void EnterWarningState() { Enter("Warning"); }
    void ShutDownHUD() { Enter("ShuttingDown"); }
    void OnActivationCompleted() { ActivationCompletedEvent(); }  ///< The clip event that ends "Activating".

protected:
    void OnActivated() override;

private:
    void Enter(AnimatorId state);

    std::optional<AnimatorId> currentAnimState_;
};

}  // namespace kova
