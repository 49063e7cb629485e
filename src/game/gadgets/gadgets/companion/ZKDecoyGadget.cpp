/*
 * Turns a press, a hold and a release into a decoy order. The press checks the conditions and arms
 * the gadget, a long enough hold brings out the circle, and the release launches if the circle is
 * on valid ground. `canShoot_` marks the whole span, and `Cancel` closes it whether or not a
 * launch took place. Energy is checked at the press but spent at the launch. From then on a timer,
 * separate from the button, limits the decoy's stay.
 */
#include "game/gadgets/gadgets/companion/ZKDecoyGadget.h"

#include "engine/scene/Pool.h"
#include "game/entities/Effects.h"
#include "game/entities/Entity.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/animators/PlayerAnimatorController.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/gadgets/WeaponEffects.h"
#include "game/gadgets/gadgets/aiming/AimStance.h"
#include "game/gadgets/gadgets/aiming/AimingCircle.h"
#include "game/gadgets/gadgets/companion/ZKCompanionBehaviour.h"
#include "game/gadgets/gadgets/companion/ZKRobot.h"
#include "game/gadgets/gadgets/companion/ZKWeapon.h"
#include "game/gadgets/weapons/ControllableEntityWeapon.h"

namespace kova {

KOVA_TYPE(ZKDecoyGadget, PlayerGadget) {
    KOVA_FIELDS(aimingCircleTemplate, buttonHoldDownDurationToStartAiming, playerFaceRotationSpeedWhileAiming,
                chargeEffect, fireEffectTemplate, firingEffectOffset, energyCost, stayAtTargetDuration,
                decoyTargetTemplate);
}

void ZKDecoyGadget::Initialize(Ref<SceneObject> player) {
    PlayerGadget::Initialize(player);
    ownerWeapon_ = ownerWeapon().As<ZKWeapon>();
    // Stays null when the owner's weapon is of another type, which is why later code tests it.
    ZKCompanion_ = ownerWeapon_ ? ownerWeapon_->ZKCompanion : nullptr;
}

bool ZKDecoyGadget::isDecoyActive() const { return ZKCompanion_ && ZKCompanion_->isDecoyActive(); }

void ZKDecoyGadget::OnActionButtonDown() {
    if (!ownerWeapon_ || canShoot_ || isDecoyActive()) return;
    if (!CheckEnergy(energyCost) || !CanAct() || (ZKCompanion_ && ZKCompanion_->isAttacking())) return;

    canShoot_ = true;
    buttonDownTime_ = Time::realNow();
}

void ZKDecoyGadget::OnActionButtonPressed() {
    if (!canShoot_) return;
    // Comes before the `CanAct` check, so the robot returns to following even when this call ends
    // in a cancel.
    if (!playerCharacterController->isGrounded() && ZKCompanion_) ZKCompanion_->SwitchCompanionMode(true);
    if (!CanAct()) return Cancel();
    // With a delay of 0.2, a press of 0.15 seconds opens no circle, and its release merely cancels
    // without spending energy.
    if (Time::realNow() - buttonDownTime_ > buttonHoldDownDurationToStartAiming) Aim();
}

void ZKDecoyGadget::Aim() {
    // `Aim` runs again as long as the hold lasts, but one circle serves the whole aim.
    if (!aimingCircle_) {
        aimingCircle_ = Pool::Spawn(aimingCircleTemplate, position() + aimingCircleTemplate->position());
        aimingCircle_->Initialize(forward());
    }
    SetShown(chargeEffect, true);
    AimStance::Hold(*playerCharacterController, playerFaceRotationSpeedWhileAiming);
    if (const auto camera = MainCameraController::instance()) camera->target = aimingCircle_->object();
}

void ZKDecoyGadget::OnActionButtonUp() {
    if (canShoot_ && aimingCircle_ && aimingCircle_->isGrounded()) {
        // Must precede `Cancel`, which gives up the circle whose position the launch reads.
        Launch();
        if (const auto joren = ownerAnimator().As<PlayerAnimatorController_Joren>()) joren->CommandZK();
        // Makes `Deactivate` lock the circle and let it linger instead of destroying it.
        aimingCircle_->isActivated = false;
    }
    Cancel();
}

void ZKDecoyGadget::Launch() {
    SpendEnergy(energyCost);
    if (!ZKCompanion_) return;

    decoyTarget_ = Pool::Spawn(decoyTargetTemplate, aimingCircle_->position());
    ZKCompanion_->ActivatingDecoyMode(ownerWeapon_, decoyTarget_);
    // An old timer could cut the new stay short. If a decoy of 5 seconds broke off early and
    // another started at second 3, the first timer would end it after 2.
    stayTimer_.Stop();
    stayTimer_ = Start(StayAtTarget());

    SceneObject& robot = ZKCompanion_->robot()->object();
    if (const auto effect = SpawnEffect(fireEffectTemplate, robot.position() + firingEffectOffset, kIdentity))
        effect->SetParent(robot);
}

Routine ZKDecoyGadget::StayAtTarget() {
    co_await Seconds(stayAtTargetDuration);
    EndOwnDecoy();
}

void ZKDecoyGadget::EndOwnDecoy() {
    // Comparing the targets spares a decoy that was sent to some other target.
    if (isDecoyActive() && ZKCompanion_->target == decoyTarget_) ZKCompanion_->DeactivateDecoyMode();
}

// The stay timer stops with the object. When the whole level is going, no new robot is wanted.
void ZKDecoyGadget::OnDeactivated() {
    if (ownerEntity && !ownerEntity->object().isDoomed()) EndOwnDecoy();
}

void ZKDecoyGadget::Cancel() {
    // Without an armed press nothing is undone, so a cancel does not disturb the camera or a
    // stance that a weapon may be holding.
    if (!std::exchange(canShoot_, false)) return;
    SetShown(chargeEffect, false);
    AimStance::Release(*playerCharacterController);
    if (const auto camera = MainCameraController::instance()) camera->target = ownerEntity->object();
    if (const auto circle = std::exchange(aimingCircle_, nullptr)) circle->Deactivate();
}

}  // namespace kova
