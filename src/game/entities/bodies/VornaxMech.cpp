/*
 * Drives a mech whose upper body aims apart from its legs, along with its effects, footsteps and
 * contact pushes. During a frame the action and character controllers set the rotation and
 * movement flags on the animator controller; its LateTick then poses the upper body, clears both
 * flags and raises LateUpperPartUpdateEvent. Input must therefore be reported anew each frame,
 * before LateTick. Footsteps run from the animation event relay through the animator controller,
 * which checks for ground, to the model, which spawns dust and sound.
 */
#include "game/entities/bodies/VornaxMech.h"

#include "engine/physics/CapsuleMover.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/entities/Effects.h"
#include "game/entities/bodies/Robot.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/control/GameInput.h"
#include "game/ui/hud/RobotHUDController.h"

namespace kova {
namespace {

void Toggle(const Ref<ParticleSystem>& effect, bool isPlaying) {
    if (effect) isPlaying ? effect->Play() : effect->Stop();
}

}  // namespace

KOVA_TYPE(EntityModel_VornaxMech, EntityModel) {
    KOVA_FIELDS(machineGunFiringEffect, machineGunFiringPoint, upperPartRotator, dashBoosterEffects,
                landDustSpawnPoint_Left, landDustSpawnPoint_Right, landDustTemplate, footstepSoundSourceTemplate);
}

void EntityModel_VornaxMech::Stomp(const SceneObject& foot) const {
    SpawnEffect(landDustTemplate, foot.position(), foot.rotation());
    SpawnEffect(footstepSoundSourceTemplate, foot.position());
}

KOVA_TYPE(AnimatorController_VornaxMech, EntityAnimatorController) {
    KOVA_FIELDS(modelBinder, lookRotationSpeed, transformRotationResetSpeed);
}

void AnimatorController_VornaxMech::OnFirstFrame() {
    upperPartRotation_ = entity->rotation();
    if (!modelBinder) return;

    modelBinder->EntityModelSetEvent.Subscribe(this, &AnimatorController_VornaxMech::OnEntityModelSet);
    // A model selected before this subscription raised its event unheard, so the handler is run
    // once by hand.
    OnEntityModelSet();
}

void AnimatorController_VornaxMech::OnEntityModelSet() {
    if (const auto model = modelBinder->selectedEntityModel().As<EntityModel_VornaxMech>()) model_ = model;
}

bool AnimatorController_VornaxMech::IsMachineGunFiring() const {
    return animator && animator->GetBool(AnimParam_MachineGunFiring);
}

void AnimatorController_VornaxMech::MachineGun_StartFiring() { ToggleMachineGun(true); }

void AnimatorController_VornaxMech::MachineGun_EndFiring() {
    // While the animator is not live, neither the parameter nor the effect is touched.
    if (isAnimatorLive()) ToggleMachineGun(false);
}

void AnimatorController_VornaxMech::ToggleMachineGun(bool isFiring) {
    SetBool(AnimParam_MachineGunFiring, isFiring);
    if (model_) Toggle(model_->machineGunFiringEffect, isFiring);
}

void AnimatorController_VornaxMech::StartDash() {
    EntityAnimatorController::StartDash();
    ToggleBoosters(true);
}

void AnimatorController_VornaxMech::EndDash() {
    EntityAnimatorController::EndDash();
    ToggleBoosters(false);
}

void AnimatorController_VornaxMech::ToggleBoosters(bool active) {
    if (!model_) return;
    for (const Ref<ParticleSystem>& booster : model_->dashBoosterEffects) Toggle(booster, active);
}

void AnimatorController_VornaxMech::OnFootLanded_Left() {
    if (model_ && entity->isGrounded()) model_->OnFootLanded_Left();
}

void AnimatorController_VornaxMech::OnFootLanded_Right() {
    if (model_ && entity->isGrounded()) model_->OnFootLanded_Right();
}

void AnimatorController_VornaxMech::LateTick() {
    if (model_) UpdateUpperPartLookRotation();
    hasRotationInput_ = hasMovementInput_ = false;
    // Raised after the pose is written, so listeners read this frame's rotation; both input flags
    // are already down by then.
    LateUpperPartUpdateEvent();
}

void AnimatorController_VornaxMech::UpdateUpperPartLookRotation() {
    // Comes before the direction is chosen, because it may turn the body whose forward is followed
    // below.
    if (!hasRotationInput_) SettleBody();

    const Vec3 direction = hasRotationInput_ ? upperPartLookDirection_ : entity->forward();
    const Quat goal = LookRotation(direction, upperPartRotation_ * kUp);
    // Covers a share of the remaining turn: at speed 10 and a frame of 0.02 s that is 0.2, so the
    // turn slows as it nears the goal.
    upperPartRotation_ = Lerp(upperPartRotation_, goal, lookRotationSpeed * Time::delta());
    // The blend starts from the stored rotation, not from the rotator's own, so whatever else
    // turned the rotator since the last frame does not enter it.
    model_->upperPartRotator->SetRotation(upperPartRotation_);
}

void AnimatorController_VornaxMech::SettleBody() {
    SceneObject& body = entity->object();
    if (hasMovementInput_) {
        // Walking without aiming replaces the old aim with the body's facing; otherwise the mech
        // would swing back to that aim on stopping.
        upperPartLookDirection_ = body.forward();
    } else if (upperPartLookDirection_ != kZero) {
        // Reached only with a non-zero direction, since a zero one gives LookRotation nothing to
        // look along.
        const Quat lastAim = LookRotation(upperPartLookDirection_, body.up());
        body.SetRotation(Lerp(body.rotation(), lastAim, transformRotationResetSpeed * Time::delta()));
    }
}

KOVA_TYPE(CharacterController_VornaxMech, EntityCharacterController) {
    KOVA_FIELDS(minSpeedToApplyContactPushForce, contactPushForce, contactPushForceMultiplierWhileDashing);
}

void CharacterController_VornaxMech::Tick() {
    EntityCharacterController::Tick();
    if (const auto animation = playerAnimatorController.As<AnimatorController_VornaxMech>()) {
        animation->SetHasMovementInput(hasMovementInput());
    }
}

void CharacterController_VornaxMech::OnMoverHit(const MoverHit& hit) {
    const Ref<Entity> other = hit.collider->Get<Entity>();
    // The speed must exceed the threshold: at the default of 1, a speed of exactly 1 pushes
    // nothing.
    if (!other || Length(velocity) <= minSpeedToApplyContactPushForce) return;

    // Speed does not scale the push. With the defaults it is 30, or 30 * 1.5 = 45 during a dash.
    const float strength = contactPushForce * (isDashing() ? contactPushForceMultiplierWhileDashing : 1);
    other->AddForce(Flat(hit.moveDirection * strength));
}

KOVA_TYPE(ActionController_VornaxMech, PlayerActionController) {
    KOVA_FIELDS(animatorController, lookRotationAxisThreshold);
}

void ActionController_VornaxMech::UpdateAction() {
    PlayerActionController::UpdateAction();
    // When this is skipped, the rotation flag stays down as LateTick left it, and the upper body
    // returns to the body's facing.
    if (isEnabled() && enablePrimaryAction) UpdateUpperPartLookRotationConfig();
}

void ActionController_VornaxMech::UpdateUpperPartLookRotationConfig() {
    const Vec2 drag = GameInput::instance()->GetPrimaryActionButtonInputAxis();
    // Measured on the whole drag: (0.2, 0.2) has length 0.28 and falls short of the default 0.3,
    // while (0.3, 0) aims.
    const bool isAiming = Length(drag) >= lookRotationAxisThreshold;
    animatorController->SetHasRotationInput(isAiming);
    // A released drag leaves the last direction in place, because SettleBody turns a standing mech
    // towards it.
    if (!isAiming) return;

    animatorController->SetUpperPartLookDirection(
        GameInput::ConvertInputDirectionToWorldDirectionInView(drag, MainCameraController::mainCameraTransform()));
}

KOVA_TYPE(AnimationEventRelay_VornaxMech, PlayerAnimationEventRelay) {
    KOVA_METHODS(OnFootLanded_Left, OnFootLanded_Right);
}

void AnimationEventRelay_VornaxMech::OnFootLanded_Left() { Relay(&AnimatorController_VornaxMech::OnFootLanded_Left); }

void AnimationEventRelay_VornaxMech::OnFootLanded_Right() { Relay(&AnimatorController_VornaxMech::OnFootLanded_Right); }

KOVA_TYPE(ActivateVornaxFPSMode, Component) {
    KOVA_FIELDS(activateOnActivated, activateOnCreate, activateOnFirstFrame);
}

void ActivateVornaxFPSMode::ActivateIf(bool shouldActivate) {
    // The HUD controller must exist by the time the chosen hook runs.
    if (shouldActivate) RobotHUDController::instance()->hudAnimationController->ActivateHUD();
}

}  // namespace kova
