/*
 * Moves the piloted robot from the stick and from its thrust, and mirrors that motion in its
 * animators. Each Tick steers first and then updates the actions, which may call ChargeForward;
 * both paths move the body through Drive. The walking and charging flags are what the animation
 * controller copies each frame. The cockpit display is separate and remembers its own state
 * between activations.
 */
#include "game/entities/bodies/Robot.h"

#include "engine/physics/CapsuleMover.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/entities/control/GameInput.h"

namespace kova {

KOVA_PLAIN_TYPE(RobotPlayerEntity, PlayerEntity);

void RobotPlayerEntity::OnCreate() {
    PlayerEntity::OnCreate();
    // Controllers already assigned are kept; the search also covers inactive children.
    if (!actionController) actionController = GetInChildren<EntityActionController>(Inactive::Include);
    if (!characterController) characterController = GetInChildren<EntityCharacterController>(Inactive::Include);
    if (!animatorController) animatorController = GetInChildren<EntityAnimatorController>(Inactive::Include);
}

// The robot is often played without being in the squad, where the base would leave its actions off.
void RobotPlayerEntity::EndProcessingHurt() {
    PlayerEntity::EndProcessingHurt();
    if (const auto actions = playerActionController()) actions->SetEnabled(true);
}

KOVA_TYPE(RobotCharacterController, PlayerCharacterController) {
    KOVA_FIELDS(robotRotateSpeed, robotMoveSpeed, robotChargeSpeed);
}

void RobotCharacterController::Tick() {
    if (!BeginFrame()) return;

    // Cleared every frame, since Steer is skipped while the robot may not act.
    isWalking_ = false;
    if (mayAct() && shouldProcessInput) Steer();
    if (checkGrounded) GroundCheck();
    if (mayAct() && playerActionController) playerActionController->UpdateAction();
}

void RobotCharacterController::LateTick() {
    PlayerCharacterController::LateTick();
    // A call to ChargeForward keeps isCharging true until the LateTick of the next frame without a
    // call. An animator therefore sees a steady value, whether it ticks before or after the robot.
    isCharging_ = std::exchange(isChargingNow_, false);
}

void RobotCharacterController::Steer() {
    constexpr float kMinStride = 0.01f;

    const Vec2 stick = GameInput::instance()->GetMovementInputAxis();
    mover->object().Turn({0, stick.x * robotRotateSpeed * deltaTime(), 0});
    const float stride = stick.y * robotMoveSpeed * deltaTime();
    Drive(stride);
    // The threshold is a distance per frame: at a speed of 10 and 60 frames a second, a stick of
    // 0.05 moves the robot 0.008 but does not count as walking.
    isWalking_ = std::abs(stride) > kMinStride;
}

void RobotCharacterController::ChargeForward() {
    isCharging_ = isChargingNow_ = true;
    Drive(robotChargeSpeed * deltaTime());
}

void RobotCharacterController::Drive(float distance) {
    const float height = position().y;
    mover->Move(mover->forward() * distance);
    // Undoes any climb or drop that the move caused.
    object().SetPosition(WithY(position(), height));
}

KOVA_PLAIN_TYPE(RobotActionController, PlayerActionController);

KOVA_TYPE(RobotPlayerAnimationController, Component) { KOVA_FIELDS(animator, robotCharacterController); }

void RobotPlayerAnimationController::Tick() {
    animator->SetBool("isWalking", robotCharacterController->isWalking());
    animator->SetBool("isCharging", robotCharacterController->isCharging());
}

KOVA_TYPE(RobotHUDAnimationController, Component) {
    KOVA_FIELDS(animator);
    KOVA_METHODS(ActivateHUD, EnterWarningState, ShutDownHUD, OnActivationCompleted);
}

void RobotHUDAnimationController::OnActivated() {
    // A display that was never started has no state to restore.
    if (currentAnimState_) animator->Play(*currentAnimState_);
}

void RobotHUDAnimationController::ActivateHUD() {
    animator->Play("Activating");
    // Records the state that follows the opening, not the opening itself, so a display hidden
    // halfway through comes back in "Normal".
    currentAnimState_ = "Normal";
    ActivatedEvent();
}

void RobotHUDAnimationController::Enter(AnimatorId state) {
    currentAnimState_ = state;
    animator->Play(state);
}

}  // namespace kova
