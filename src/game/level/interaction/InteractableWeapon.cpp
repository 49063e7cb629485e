/*
 * Lets a player man a mounted gun and fire it at whatever the crosshair covers. CanInteract notes
 * the operator, then the press swaps the weapons, locks the legs and turns the pad and camera over
 * to the gun. From there Tick steers the pivots until a dismount or the end of the game undoes it
 * all. The button interaction ends with the press itself, so `isActivated_`, not the handler,
 * tells whether the gun is manned.
 */
#include "game/level/interaction/InteractableWeapon.h"

#include "engine/physics/Physics.h"
#include "game/data/run/GameManager.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/control/EntityActionController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/control/GameInput.h"
#include "game/framework/ProjectConstants.h"
#include "game/framework/time/TimeScaleController.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"
#include "game/ui/hud/PlayerPanelController.h"
#include "game/ui/minimap/ProjectileDetector.h"
#include "game/ui/pad/VirtualPadController.h"

namespace kova {

namespace {

constexpr float kCameraReturnDuration = 2;

/// Turns a pivot without rolling it, unless that would take it `limit` degrees or more from its rest.
void TurnWithin(SceneObject& pivot, Quat turn, Quat rest, float limit) {
    Quat turned = pivot.localRotation() * turn;
    // A turn that would pass the limit is dropped whole, not clipped: with a limit of 45, a pivot
    // at 44 stays there when asked for 2 more.
    if (Angle(turned, rest) >= limit) return;

    // Clearing z takes out the roll that mixed tilts and swings build up. It also shortens the
    // quaternion, hence the normalizing.
    turned.z = 0;
    pivot.SetLocalRotation(glm::normalize(turned));
}

void ChangeControls(VirtualPadType padType, bool canSwitchPlayer) {
    PlayerPanelController::instance()->cannotSwitchPlayer = !canSwitchPlayer;

    const Ref<VirtualPadController> pad = VirtualPadController::instance();
    pad->ChangeVirtualPad(padType);
    pad->UpdatePrimaryActionButton();
    pad->UpdateGadgetButtons();
}

}  // namespace

KOVA_TYPE(InteractableWeapon, GenericInterctableObject) {
    KOVA_FIELDS(virtualPadType, interactableWeapon, cameraTarget, weaponPivot, basePivot, crosshairView,
                maxAngleRotation, maxVerticalRotation, useSeparatePivots, slowDownTimeScale);
    KOVA_METHODS(Deactivate, RevertVirtualPad, ToggleSlowDown);
}

void InteractableWeapon::OnFirstFrame() {
    // These rest poses are what the limits are measured from and what Deactivate restores, so they
    // are taken before anyone aims.
    if (weaponPivot) initialWeaponRotation_ = weaponPivot->localRotation();
    if (basePivot) initialBaseRotation_ = basePivot->localRotation();
}

// Asking has an effect: whoever is accepted is stored as the operator. The refusal while the gun
// is manned keeps a second candidate from replacing the one who is aiming.
bool InteractableWeapon::CanInteract(InteractableObjectHandler& candidate) {
    if (isActivated_ || !candidate.playerEntity) return false;

    playerOperator_ = candidate.playerEntity;
    playerAction_ = playerOperator_->actionController;
    return true;
}

void InteractableWeapon::OnInteractionButtonDown() {
    GenericInterctableObject::OnInteractionButtonDown();
    GameManager::instance()->GameStateChangedEvent.Subscribe(this, &InteractableWeapon::OnGameStateChanged);

    SetOperatorFree(false);
    interactableWeapon->SetEnabled(true);
    if (const auto detector = Get<ProjectileDetector>()) detector->SetEnabled(true);
    // The player's own weapon is put aside here for Deactivate to give back.
    playerWeapon_ = std::exchange(playerAction_->equippedWeapon, interactableWeapon);
    BeginAiming();

    // The pad has just changed under the finger, so this press will never be released.
    if (handler) handler->OnInteractionButtonUp();
}

void InteractableWeapon::BeginAiming() {
    isActivated_ = true;
    // Must be read before ChangeControls sets the lock, or Dismount would always leave switching
    // locked.
    couldSwitchPlayer_ = !PlayerPanelController::instance()->cannotSwitchPlayer;
    ChangeControls(virtualPadType, false);

    const Ref<MainCameraController> camera = MainCameraController::instance();
    camera->SetTarget(cameraTarget);
    camera->shouldFollowTargetRotation = true;
    if (crosshairView) crosshairView->SetActive(true);
}

void InteractableWeapon::Tick() {
    if (!isActivated_) return;

    // The end of a hurt hands the legs back.
    if (playerOperator_->characterController->canMove) SetOperatorFree(false);
    Aim(GameInput::instance()->GetMovementInputAxis());
}

// Takes the input as degrees for this tick. With one pivot both axes share a single limit: 40
// degrees aside and 30 up come to about 49 together, which a limit of 45 refuses.
void InteractableWeapon::Aim(Vec2 degrees) {
    const Quat tilt = AngleAxis(degrees.y, kLeft);
    const Quat swing = AngleAxis(degrees.x, kUp);
    if (useSeparatePivots) {
        TurnWithin(*weaponPivot, tilt, initialWeaponRotation_, maxVerticalRotation);
        TurnWithin(*basePivot, swing, initialBaseRotation_, maxAngleRotation);
    } else {
        TurnWithin(*weaponPivot, tilt * swing, initialWeaponRotation_, maxAngleRotation);
    }
}

void InteractableWeapon::Deactivate() {
    // The flag falls first, so a repeated call can't put the old weapon back over one equipped
    // since.
    if (!std::exchange(isActivated_, false)) return;

    playerAction_->equippedWeapon = playerWeapon_;
    if (weaponPivot) weaponPivot->SetLocalRotation(initialWeaponRotation_);
    if (basePivot) basePivot->SetLocalRotation(initialBaseRotation_);
    if (const auto detector = Get<ProjectileDetector>()) detector->SetEnabled(false);
    if (crosshairView) crosshairView->SetActive(false);
    GameManager::instance()->GameStateChangedEvent.Unsubscribe(this, &InteractableWeapon::OnGameStateChanged);
}

void InteractableWeapon::RevertVirtualPad() {
    if (isActivated_) ReleaseOperator(true);
}

void InteractableWeapon::Dismount() {
    // Tests the operator and not the flag, so it still frees a player after Deactivate alone,
    // where RevertVirtualPad would do nothing.
    if (playerOperator_) ReleaseOperator(couldSwitchPlayer_);
}

void InteractableWeapon::ReleaseOperator(bool canSwitchPlayer) {
    // Goes first, so the operator's own weapon is equipped again before ChangeControls refreshes
    // the pad's buttons.
    Deactivate();
    playerAction_->ForceEndInteraction();
    ChangeControls(playerOperator_->virtualPadType, canSwitchPlayer);

    const Ref<MainCameraController> camera = MainCameraController::instance();
    camera->SetTarget(playerOperator_->object());
    camera->ChangeRotation(EulerAngles(camera->defaultRotation), kCameraReturnDuration, Ease::InOutSine);
    camera->shouldFollowTargetRotation = false;
    SetOperatorFree(true);
}

void InteractableWeapon::OnGameStateChanged(GameState state) {
    if (state == GameState::GameOver) RevertVirtualPad();
}

void InteractableWeapon::SetOperatorFree(bool isFree) {
    EntityCharacterController& legs = *playerOperator_->characterController;
    legs.canMove = legs.canRotate = isFree;
}

// At a scale of 0.3 one second of play lasts about 3.3 real seconds, while the gun and the main
// camera are switched to unscaled time. Both need a TimeScaleController.
void InteractableWeapon::ToggleSlowDown(bool slowDown) {
    slowDown ? Time::SetScale(slowDownTimeScale) : GameManager::instance()->ResetTimeScale();

    using enum TimeScaleController::UpdateMode;
    Get<TimeScaleController>()->SetUpdateMode(slowDown ? UnscaledTime : Normal);
    MainCameraController::instance()->Get<TimeScaleController>()->SetUpdateMode(slowDown ? UnscaledTime : Normal);
}

KOVA_TYPE(InteractableCannon, EntityWeapon_ProjectileWeapon) { KOVA_FIELDS(weapon, cannonRange); }

void InteractableCannon::OnActionButtonDown() {
    if (!isOverheat()) Shoot();
}

// The view looks from above the barrel, so a shot aimed at a far point along it would cross under the crosshair and
// meet the floor short of the foe it covers. It aims at what the crosshair covers instead, and from the muzzle.
Vec3 InteractableCannon::CrosshairPoint() const {
    const Ref<SceneObject> camera = MainCameraController::mainCameraTransform();
    const Vec3 lens = camera->position();
    // Hits no farther from the lens than the muzzle are skipped, as the shot can't start behind
    // the gun. With the muzzle at 3, a hit at 2 is passed over and one at 8 is taken.
    const float muzzleDistance = Distance(lens, weapon->firingPoint->position());
    const LayerMask solid = Layers::CollidingWith(ProjectConstants::Layers::PLAYER_ATTACK);
    for (const RayHit& hit : Physics::CastRayThrough(lens, camera->forward(), cannonRange, solid, Triggers::Ignore)) {
        if (hit.distance > muzzleDistance) return hit.point;
    }
    // With nothing in the way, the shot aims at the end of the range along the view.
    return lens + camera->forward() * cannonRange;
}

void InteractableCannon::Shoot() {
    // The flag stays up until the button's release calls Cancel, which makes it one shot for each
    // press.
    if (std::exchange(isFiring, true)) return;

    weapon->FireAt(CrosshairPoint());
    HeatUp();
    // An overheated gun drops the flag at once, without waiting for the release;
    // OnActionButtonDown then refuses shots until it has cooled.
    if (isOverheat()) isFiring = false;
}

}  // namespace kova
