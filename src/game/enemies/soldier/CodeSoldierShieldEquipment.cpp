/*
 * Runs the two uses of a shield: a dash that charges while its button is held, and a guard that
 * stays up until its button is released. For the dash, button down enters standby, each tick adds
 * force, and button up either unleashes it or, after too short a hold, cancels. An unleashed dash
 * starts a timed effect that ends in the same Cancel, so that method is the common way back to
 * rest. The guard swaps the character's acceleration for a slower footing and puts the saved value
 * back when it is cancelled.
 */
#include "game/enemies/soldier/CodeSoldierShieldEquipment.h"

#include "game/enemies/soldier/CodeSoldierAnimators.h"
#include "game/enemies/soldier/CodeSoldierModels.h"
#include "game/entities/EntityModel.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityActionController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/framework/helpers/MathHelper.h"
#include "game/gadgets/gadgets/aiming/AimStance.h"
#include "game/level/hazards/Blower.h"
#include "game/ui/hud/PlayerPanelController.h"

namespace kova {

KOVA_TYPE(Weapon_CodeSoldierShield, ControllableEntityWeapon) {
    KOVA_FIELDS(characterController, modelBinder, animatorController, dashForceMin, dashForceMax, dashForceChargeRate,
                energyCost, buttonHoldDownDurationToUnleashShieldCrash, shieldCrashEffectDuration,
                playerFaceRotationSpeedWhileAiming, shieldCrashEffectGroup, shieldCrashStandbyEffect,
                shieldCrashAimIndicator, shieldCrashAimIndicatorLengthMin, shieldCrashAimIndicatorLengthMax);
    KOVA_METHODS(ShieldCrashStandby, UnleashShieldCrash, OnShieldCrashFinished);
}

void Weapon_CodeSoldierShield::OnFirstFrame() {
    if (!modelBinder) return;

    modelBinder->EntityModelSetEvent.Subscribe(this, &Weapon_CodeSoldierShield::OnEntityModelSet);
    // A model that was bound before the subscription won't be announced again, so it is taken up
    // by hand. Later ones come through the event.
    if (const auto model = modelBinder->selectedEntityModel()) OnEntityModelSet(*model);
}

void Weapon_CodeSoldierShield::OnEntityModelSet(EntityModel& model) {
    const auto shield = Ref(model).As<CodeSoldierModel_Shield>();
    // A model of another kind changes nothing, so the parts taken from an earlier shield stay in
    // use.
    if (!shield) return;

    shieldCrashEffectGroup = shield->shieldCrashEffectGroup;
    shieldCrashStandbyEffect = shield->shieldCrashStandbyEffect;
    shieldCrashAimIndicator = shield->shieldCrashAimIndicator;
}

void Weapon_CodeSoldierShield::Tick() {
    ControllableEntityWeapon::Tick();
    if (!isShieldCrashStandbying_) return;

    // With the defaults the force starts at 50 and gains 10 a second, so it is 60 after one second
    // and reaches the cap of 200 after 15.
    currentDashForce_ = Clamp(currentDashForce_ + dashForceChargeRate * Time::delta(), dashForceMin, dashForceMax);
    UpdateAimIndicator();
}

void Weapon_CodeSoldierShield::UpdateAimIndicator() {
    if (!shieldCrashAimIndicator) return;

    // The range of force is mapped onto the range of length: by default 50 gives 0 and 200 gives
    // 1.5. Only Z is changed, so the width and height set on the object are kept.
    const float length = MathHelper::Map(currentDashForce_, dashForceMin, dashForceMax,
                                         shieldCrashAimIndicatorLengthMin, shieldCrashAimIndicatorLengthMax);
    const Vec3 scale = shieldCrashAimIndicator->localScale();
    shieldCrashAimIndicator->SetLocalScale({scale.x, scale.y, length});
}

void Weapon_CodeSoldierShield::ShieldCrashStandby() {
    isShieldCrashStandbying_ = true;
    animatorController->ShieldCrash_Standby();
    ToggleShieldCrashStandbyEffect(true);
    // The force has to be reset before the indicator is redrawn, or it would show the length of
    // the last charge until the next tick.
    currentDashForce_ = dashForceMin;
    UpdateAimIndicator();
}

void Weapon_CodeSoldierShield::UnleashShieldCrash() {
    // Dropping the flag stops Tick from charging, and makes the button handlers ignore the rest of
    // this press.
    isShieldCrashStandbying_ = false;
    // The cost was tested when the button went down but is taken only here, so a cancelled standby
    // costs nothing.
    if (const auto player = ownerEntity.As<PlayerEntity>()) player->SetEnergy(player->energy() - energyCost);
    animatorController->ShieldCrash_Unleash();
    ownerEntity->AddForce(ownerEntity->forward() * currentDashForce_, ForceMode::Force);
    StartShieldCrashEffect();
    ToggleShieldCrashStandbyEffect(false);
}

// Reached from a short release, from a standby that is broken off, and from the end of the effect.
// It may run when no crash is under way, so each step has to be harmless when repeated.
void Weapon_CodeSoldierShield::Cancel() {
    isShieldCrashStandbying_ = false;
    StopShieldCrashEffect();
    ToggleShieldCrashStandbyEffect(false);
    if (animatorController) animatorController->ShieldCrash_Cancel();
    ResetCharacterController();
}

void Weapon_CodeSoldierShield::ResetCharacterController() {
    if (characterController) AimStance::Release(*characterController);
}

void Weapon_CodeSoldierShield::ToggleShieldCrashStandbyEffect(bool active) {
    if (shieldCrashStandbyEffect) shieldCrashStandbyEffect->SetActive(active);
    if (shieldCrashAimIndicator) shieldCrashAimIndicator->SetActive(active);
}

void Weapon_CodeSoldierShield::ToggleShieldCrashEffectGroup(bool active) {
    if (shieldCrashEffectGroup) shieldCrashEffectGroup->SetActive(active);
}

void Weapon_CodeSoldierShield::StartShieldCrashEffect() {
    // If the last crash's effect is still showing, its timer is stopped first. Otherwise it would
    // run out during the new crash and cut that one short.
    if (shieldCrashEffectGroup && shieldCrashEffectGroup->isActive()) StopShieldCrashEffect();
    shieldCrashEffectActivationRoutine_ = Start(ShowShieldCrashEffect());
}

void Weapon_CodeSoldierShield::StopShieldCrashEffect() {
    // The handle is emptied as it is stopped, so a later call doesn't stop the same routine twice.
    std::exchange(shieldCrashEffectActivationRoutine_, {}).Stop();
    ToggleShieldCrashEffectGroup(false);
}

Routine Weapon_CodeSoldierShield::ShowShieldCrashEffect() {
    ToggleShieldCrashEffectGroup(true);
    const double start = Time::now();
    // The lambda can capture the local start time by reference because it lives in the coroutine's
    // frame across the waits.
    co_await Until([&] { return Time::now() - start >= shieldCrashEffectDuration; });
    // Cancel stops this very routine through its handle, so nothing may be added after it.
    Cancel();
}

void Weapon_CodeSoldierShield::OnActionButtonDown() {
    if (isShieldCrashStandbying_ || !characterController || !characterController->isGrounded()) return;
    // Energy equal to the cost is enough: 1 against a cost of 1 passes and leaves 0 once the crash
    // is unleashed.
    if (const auto player = ownerEntity.As<PlayerEntity>(); player && player->energy() < energyCost) {
        if (const auto panel = PlayerPanelController::instance())
            panel->DisplayEnergyInsufficientIndicatorForActivePlayer(player);
        return;
    }
    if (animatorController->IsPlayingShieldCrash()) return;

    // Both the hold and the release measure from this time, so it must be set for each standby
    // that the button starts.
    buttonDownTime_ = Time::now();
    ShieldCrashStandby();
}

void Weapon_CodeSoldierShield::OnActionButtonPressed() {
    if (!isShieldCrashStandbying_) return;

    const auto actions = ownerEntity.As<ControllableEntity>();
    const bool isInteracting = actions && actions->actionController && actions->actionController->HasInteraction();
    // The charge is broken off when the carrier leaves the ground or an interaction becomes
    // available, even if the button stays down.
    if (!characterController->isGrounded() || isInteracting) return Cancel();
    if (Time::now() - buttonDownTime_ > buttonHoldDownDurationToUnleashShieldCrash) {
        AimStance::Hold(*characterController, playerFaceRotationSpeedWhileAiming);
    }
}

void Weapon_CodeSoldierShield::OnActionButtonUp() {
    if (!isShieldCrashStandbying_) return;
    // By default a release after 0.1 seconds cancels, and one after 0.3 unleashes. A hold of
    // exactly the threshold also unleashes.
    if (Time::now() - buttonDownTime_ < buttonHoldDownDurationToUnleashShieldCrash) return Cancel();

    UnleashShieldCrash();
    // Unleashing doesn't release the aim stance, so it is let go here at once and not only when
    // the effect runs out.
    ResetCharacterController();
}

KOVA_TYPE(Gadget_CodeSoldierShieldBarrier, Gadget) {
    KOVA_FIELDS(characterController, animatorController, windResistor, planarAccelWhileGuarding);
    KOVA_METHODS(ToggleActive);
}

void Gadget_CodeSoldierShieldBarrier::OnFirstFrame() {
    if (windResistor) windResistor->SetEnabled(false);
}

// Doesn't touch the acceleration, which only the button path changes. That is why Cancel checks
// the guard and the saved acceleration separately.
void Gadget_CodeSoldierShieldBarrier::ToggleActive(bool isActivated) {
    isActivated_ = isActivated;
    if (windResistor) windResistor->SetEnabled(isActivated);
    if (animatorController) animatorController->ToggleGuarding(isActivated);
}

void Gadget_CodeSoldierShieldBarrier::OnActionButtonDown() {
    if (!characterController || !characterController->isGrounded()) return;

    originalPlanarAccel_ = characterController->planarAccel;
    characterController->planarAccel = planarAccelWhileGuarding;
    ToggleActive(true);
}

void Gadget_CodeSoldierShieldBarrier::Cancel() {
    if (isActivated_) ToggleActive(false);
    // Taking the value out makes the restore happen once: a second Cancel finds nothing saved, and
    // leaves alone whatever acceleration has been set since.
    if (const auto accel = std::exchange(originalPlanarAccel_, {}); accel && characterController) {
        characterController->planarAccel = *accel;
    }
}

}  // namespace kova
